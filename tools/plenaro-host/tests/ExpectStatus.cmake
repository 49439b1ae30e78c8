# Runs COMMAND with ARGS and passes when it exits with STATUS and PATTERN in its output.
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL STATUS)
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${result}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not say \"${PATTERN}\":\n${out}${err}")
endif()
