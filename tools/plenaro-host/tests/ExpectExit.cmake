# Runs COMMAND and passes when it exits with EXIT and its output matches PATTERN.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result STREQUAL "${EXIT}")
  message(FATAL_ERROR "expected exit status ${EXIT}, got ${result}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not say \"${PATTERN}\":\n${out}${err}")
endif()
message(STATUS "exit ${result} as expected:\n${out}${err}")
