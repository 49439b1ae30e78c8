# plenaro_library(NAME SOURCES ... [LINKS ...])
# A shared library whose public headers live in <folder>/include.
function(plenaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # A library must never leave undefined symbols for its host to resolve.
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# plenaro_tests(NAME SOURCES ... LINKS ... [RUNNER COMMAND ...])
# One GoogleTest program per library, registered test by test in CTest. RUNNER runs the program
# (listing and every test) under another command, such as a virtual X server.
function(plenaro_tests name)
  if(NOT PLENARO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;RUNNER" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_RUNNER)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${ARG_RUNNER})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PLENARO_TEST_DATA_DIR="${PLENARO_DATA_DIR}")
  # The data folder defaults to this tree's; the configuration folder must never be the user's own.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "PLENARO_CONFIG_DIR=${CMAKE_BINARY_DIR}/test-config/${name}")
endfunction()
