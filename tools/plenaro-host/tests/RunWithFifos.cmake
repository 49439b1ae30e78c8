# Makes each of FIFOS a named pipe that nobody writes (replacing what was there), runs COMMAND with
# ARGS and passes when it exits with STATUS and its output matches PATTERN. A command that waits on a
# pipe is stopped after a generous while and fails the test instead of hanging the suite.
foreach(fifo IN LISTS FIFOS)
  get_filename_component(folder "${fifo}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(REMOVE "${fifo}")
  execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the pipe ${fifo}")
  endif()
endforeach()
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT "${result}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${result}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not say \"${PATTERN}\":\n${out}${err}")
endif()
message(STATUS "exited with ${result} as expected: ${out}${err}")
