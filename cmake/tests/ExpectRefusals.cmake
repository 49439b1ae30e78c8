# cmake -DCHECK=<CheckIncludes.cmake> -DFIXTURE=<tree> -P ExpectRefusals.cmake
#   Runs the include check on a tree with planted violations (its table is FIXTURE/links.cmake) and passes when
#   the check fails with exactly the refusals of FIXTURE/expected.txt, no more and no fewer.
# cmake -DBINARY=<folder> -DFIXTURE=<tree> -P ExpectRefusals.cmake
#   Configures the planted tree as a CMake project (FIXTURE/CMakeLists.txt) and passes when the configuration
#   fails with exactly the link refusals of FIXTURE/expected-links.txt.
if(CHECK)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DTABLE=${FIXTURE}/links.cmake -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected_file ${FIXTURE}/expected.txt)
  set(what "planted violations")
else()
  file(REMOVE_RECURSE ${BINARY})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BINARY} -DPLENARO_CMAKE_DIR=${CMAKE_CURRENT_LIST_DIR}/..
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected_file ${FIXTURE}/expected-links.txt)
  set(what "planted links")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "the ${what} were accepted:\n${out}${err}")
endif()
string(REGEX MATCHALL "refused: [^\n]*" found "${out}${err}")
list(TRANSFORM found REPLACE "^refused: " "")
list(SORT found)
file(STRINGS ${expected_file} expected)
list(SORT expected)
if(NOT "${found}" STREQUAL "${expected}")
  list(JOIN found "\n  " found_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "refusals differ.\nexpected:\n  ${expected_text}\nfound:\n  ${found_text}\n\n${err}")
endif()
list(LENGTH found count)
message(STATUS "refused the ${count} ${what}")
