# Fails when a test program lists a case whose parameter prints as a dump of
# its bytes ("8-byte object <01-23 ...>"): gtest prints a value that way when
# it has no printer, and failure messages print it the same way.
# Run as: cmake -DPROGRAM=<test program> -P readable_parameters.cmake
if(NOT PROGRAM)
  message(FATAL_ERROR "PROGRAM names no test program")
endif()
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 50)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" dumps "${listing}")
list(LENGTH dumps count)
if(count GREATER 0)
  list(JOIN dumps "\n" lines)
  message(FATAL_ERROR "${count} cases print their parameter as bytes; give the parameter's struct a "
                      "PrintTo beside it:\n${lines}")
endif()
