# Draws one scene of reference/scenes.txt and compares it with its reference
# picture. Called by ctest with TUVREL, COMPARE, XVFB_RUN, NAME, FRAME, ARGS
# (a list) and REFERENCE and OUT (the pictures' paths).
file(REMOVE "${OUT}")
math(EXPR frames "${FRAME} + 1")
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${TUVREL} ${ARGS} --fast --seed 1
          --size 640x360 --data-dir "${OUT}.data" --frames ${frames} --screenshot "${OUT}"
          --at-frame ${FRAME}
  RESULT_VARIABLE drawn)
file(REMOVE_RECURSE "${OUT}.data")
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "${NAME}: tuvrel stopped with ${drawn}")
endif()
execute_process(COMMAND ${COMPARE} "${REFERENCE}" "${OUT}" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${NAME}: the picture ${OUT} is not its reference ${REFERENCE}; "
                      "if the look changed on purpose, run scripts/make-reference-pictures")
endif()
