# cmake -DLOG=<file> -P stand_in_voice.cmake LINE CLIP: "speaks" by copying
# the line into the clip and notes the line file in LOG.
set(line "${CMAKE_ARGV4}")
set(clip "${CMAKE_ARGV5}")
file(READ "${line}" text)
file(WRITE "${clip}" "${text}")
get_filename_component(name "${line}" NAME_WE)
get_filename_component(lang_dir "${line}" DIRECTORY)
get_filename_component(lang "${lang_dir}" NAME)
file(APPEND "${LOG}" "${lang}/${name}\n")
