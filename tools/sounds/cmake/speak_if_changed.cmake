# cmake -DLINE=<line file> -DCLIP=<clip> -DTOOL=<speaking program> -P speak_if_changed.cmake
#       -- <command...>
# Runs the command that speaks LINE into CLIP, unless CLIP is newer than both
# LINE and TOOL: the voice script rewrites a line file only when its line
# changed, so an untouched line keeps its clip. A kept clip has its time
# brought forward, so that the build sees it up to date.
set(command)
set(in_command FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(in_command)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(in_command TRUE)
  endif()
endforeach()
if(NOT command OR NOT LINE OR NOT CLIP OR NOT TOOL)
  message(FATAL_ERROR "speak_if_changed: LINE, CLIP, TOOL and a command after -- are needed")
endif()

# IS_NEWER_THAN also holds for equal times and for a missing file.
if(EXISTS "${CLIP}" AND NOT "${LINE}" IS_NEWER_THAN "${CLIP}"
   AND NOT "${TOOL}" IS_NEWER_THAN "${CLIP}")
  file(TOUCH_NOCREATE "${CLIP}")
  return()
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "speaking \"${LINE}\" failed (${result})")
endif()
