# cmake -P stand_in_script.cmake SCRIPT LINE_DIR: each script line
# "<lang> <name> <text>" becomes LINE_DIR/<lang>/<name>.line, written only
# when its text changed, as the real voice script does; then the stamp.
set(script "${CMAKE_ARGV3}")
set(out "${CMAKE_ARGV4}")
file(STRINGS "${script}" entries)
foreach(entry ${entries})
  string(REGEX MATCH "^([^ ]+) ([^ ]+) (.*)$" _ "${entry}")
  set(file "${out}/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.line")
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL CMAKE_MATCH_3)
    file(WRITE "${file}" "${CMAKE_MATCH_3}")
  endif()
endforeach()
file(WRITE "${out}/script.stamp" "done\n")
