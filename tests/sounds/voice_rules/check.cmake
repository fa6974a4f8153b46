# cmake -DTUVREL_SOURCE_DIR=<source> -DWORK=<dir> -DGENERATOR=<name> -P check.cmake
# Builds the voice rules with GENERATOR in parallel (a serial make may happen
# to read the script first), changes one line and builds again: only that
# line is spoken again, and a third build speaks nothing.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(script "${WORK}/voices.txt")
set(log "${WORK}/build/spoken.log")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
endfunction()

function(build_and_expect expected)
  file(REMOVE "${log}")
  run(${CMAKE_COMMAND} --build "${WORK}/build" -j 4)
  set(spoken "")
  if(EXISTS "${log}")
    file(STRINGS "${log}" spoken)
    list(SORT spoken)
  endif()
  if(NOT "${spoken}" STREQUAL "${expected}")
    message(FATAL_ERROR "spoken: \"${spoken}\", expected: \"${expected}\"")
  endif()
endfunction()

file(WRITE "${script}" "en hello Hello\nen bye Bye\nja hello Konnichiwa\nja bye Sayonara\n")
run(${CMAKE_COMMAND} -S "${TUVREL_SOURCE_DIR}/tests/sounds/voice_rules" -B "${WORK}/build"
    -G "${GENERATOR}" -DTUVREL_SOURCE_DIR=${TUVREL_SOURCE_DIR} -DSCRIPT=${script})
build_and_expect("en/bye;en/hello;ja/bye;ja/hello")

# Time stamps must move on for the build to see the change.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
file(WRITE "${script}" "en hello Hello there\nen bye Bye\nja hello Konnichiwa\nja bye Sayonara\n")
build_and_expect("en/hello")
file(READ "${WORK}/build/Voice/en/hello.wav" clip)
if(NOT clip STREQUAL "Hello there")
  message(FATAL_ERROR "the changed line's clip says \"${clip}\"")
endif()
build_and_expect("")
