# Makes each of FIFOS a named pipe that nobody writes (replacing what was there), runs COMMAND with
# ARGS (through RUNNER, when given) and passes when it exits with STATUS and its output matches PATTERN.
# A command that waits on a pipe is stopped after a generous while and fails the test instead of
# hanging the suite.
#
# With OUTPUT and KIND, OUTPUT is a file the command is to write, made first (in the folder CASE, emptied
# before) as what no writer may open or replace: fifo, a named pipe that nobody reads; folder, a folder
# holding a file; socket (made by PYTHON); device, a link to /dev/null. With KIND full it is an old file
# that the command is to replace while none of its files may grow (a file-size limit of 0, SIGXFSZ
# ignored; not for RUNNER), as on a full disk. The test then passes only when OUTPUT is also as it was
# and no temporary file is left beside it.
cmake_policy(VERSION 3.20)
if(DEFINED CASE)
  file(REMOVE_RECURSE "${CASE}")
  file(MAKE_DIRECTORY "${CASE}")
endif()
foreach(fifo IN LISTS FIFOS)
  get_filename_component(folder "${fifo}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(REMOVE "${fifo}")
  execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the pipe ${fifo}")
  endif()
endforeach()

# What OUTPUT is, as a text to compare before and after the run.
function(describe_output var)
  execute_process(COMMAND stat -c %F "${OUTPUT}" OUTPUT_VARIABLE what OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(KIND STREQUAL "folder")
    file(GLOB_RECURSE inside LIST_DIRECTORIES true RELATIVE "${OUTPUT}" "${OUTPUT}/*")
    string(APPEND what " holding ${inside}")
  elseif(KIND STREQUAL "device")
    file(READ_SYMLINK "${OUTPUT}" to)
    string(APPEND what " to ${to}")
  elseif(KIND STREQUAL "full")
    file(SHA256 "${OUTPUT}" bytes)
    string(APPEND what " of ${bytes}")
  endif()
  set(${var} "${what}" PARENT_SCOPE)
endfunction()

set(run ${COMMAND} ${ARGS})
if(DEFINED OUTPUT)
  get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
  file(MAKE_DIRECTORY "${output_folder}")
  if(KIND STREQUAL "fifo")
    execute_process(COMMAND mkfifo "${OUTPUT}" RESULT_VARIABLE made)
  elseif(KIND STREQUAL "folder")
    file(WRITE "${OUTPUT}/kept" "kept\n")
    set(made 0)
  elseif(KIND STREQUAL "socket")
    execute_process(COMMAND "${PYTHON}" -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])"
      "${OUTPUT}" RESULT_VARIABLE made)
  elseif(KIND STREQUAL "device")
    file(CREATE_LINK /dev/null "${OUTPUT}" RESULT made SYMBOLIC)
  elseif(KIND STREQUAL "full")
    file(WRITE "${OUTPUT}" "the old file\n")
    set(made 0)
    # Lines, not ";", which would split the list.
    set(run sh -c "trap '' XFSZ\nulimit -f 0\nexec \"$@\"" sh ${run})
  else()
    message(FATAL_ERROR "no kind of output \"${KIND}\"")
  endif()
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the ${KIND} ${OUTPUT}: ${made}")
  endif()
  describe_output(before)
endif()

execute_process(COMMAND ${RUNNER} ${run} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT "${result}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${result}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not say \"${PATTERN}\":\n${out}${err}")
endif()
if(DEFINED OUTPUT)
  describe_output(after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "${OUTPUT} was ${before} and is ${after}:\n${out}${err}")
  endif()
  file(GLOB left LIST_DIRECTORIES true "${output_folder}/.tmp-*")
  if(left)
    message(FATAL_ERROR "left beside ${OUTPUT}: ${left}")
  endif()
endif()
message(STATUS "exited with ${result} as expected: ${out}${err}")
