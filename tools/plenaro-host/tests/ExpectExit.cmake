# Runs COMMAND with ARGS and passes when it exits with EXIT_CODE (with any non-zero code when none
# is given), PATTERN, when given, is in its output, and STDERR, when given, is its whole standard error
# with nothing on standard output.
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED EXIT_CODE)
  if(NOT "${result}" STREQUAL "${EXIT_CODE}")
    message(FATAL_ERROR "expected exit code ${EXIT_CODE}, got ${result}:\n${out}${err}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "expected a failure, but the command succeeded:\n${out}${err}")
endif()
if(NOT "${PATTERN}" STREQUAL "" AND NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not say \"${PATTERN}\":\n${out}${err}")
endif()
if(DEFINED STDERR AND (NOT "${err}" STREQUAL "${STDERR}" OR NOT "${out}" STREQUAL ""))
  message(FATAL_ERROR "standard error is not\n${STDERR}but\n${err}and standard output\n${out}")
endif()
message(STATUS "exited with ${result} as expected: ${err}")
