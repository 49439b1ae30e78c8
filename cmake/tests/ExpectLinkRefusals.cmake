# cmake -DFIXTURE=<tree> -DBINARY=<folder> -P ExpectLinkRefusals.cmake
# Configures the planted tree as a CMake project (FIXTURE/CMakeLists.txt) and passes when the configuration
# fails with exactly the link refusals of FIXTURE/expected-links.txt, no more and no fewer.
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BINARY} -DPLENARO_CMAKE_DIR=${CMAKE_CURRENT_LIST_DIR}/..
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the planted links were configured:\n${out}${err}")
endif()
string(REGEX MATCHALL "refused: [^\n]*" found "${out}${err}")
list(TRANSFORM found REPLACE "^refused: " "")
list(SORT found)
file(STRINGS ${FIXTURE}/expected-links.txt expected)
list(SORT expected)
if(NOT "${found}" STREQUAL "${expected}")
  list(JOIN found "\n  " found_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "refusals differ.\nexpected:\n  ${expected_text}\nfound:\n  ${found_text}\n\n${err}")
endif()
list(LENGTH found count)
message(STATUS "the configuration refused the ${count} planted links")
