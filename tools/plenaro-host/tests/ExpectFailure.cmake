# Runs COMMAND with ARGS and passes when it exits non-zero with PATTERN in its output.
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "expected a failure, but the command succeeded:\n${out}${err}")
endif()
# STATUS, when given, is the exit status the failure must have.
if(DEFINED STATUS AND NOT result EQUAL STATUS)
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${result}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not say \"${PATTERN}\":\n${out}${err}")
endif()
message(STATUS "failed as expected (${result}): ${err}")
