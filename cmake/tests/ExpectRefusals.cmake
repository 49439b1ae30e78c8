# cmake -DCHECK=<CheckIncludes.cmake> -DFIXTURE=<tree> -P ExpectRefusals.cmake
# Runs the include check on a tree with planted violations (its table is FIXTURE/links.cmake) and passes
# when the check fails with exactly the refusals of FIXTURE/expected.txt, no more and no fewer.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DTABLE=${FIXTURE}/links.cmake -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with planted violations:\n${out}${err}")
endif()
string(REGEX MATCHALL "refused: [^\n]*" found "${out}${err}")
list(TRANSFORM found REPLACE "^refused: " "")
list(SORT found)
file(STRINGS ${FIXTURE}/expected.txt expected)
list(SORT expected)
if(NOT "${found}" STREQUAL "${expected}")
  list(JOIN found "\n  " found_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "refusals differ.\nexpected:\n  ${expected_text}\nfound:\n  ${found_text}\n\n${err}")
endif()
list(LENGTH found count)
message(STATUS "the check refused the ${count} planted violations")
