# One line declares a folder's library or its test program. Sources are found by glob.

include(GoogleTest)

function(_ostrel_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <unordered_set> <vector> <fmt/format.h> ${ARGN})
endfunction()

_ostrel_precompiled_headers(source_pch)
_ostrel_precompiled_headers(test_pch <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gtest)

# ostrel_library(<folder> [FLAT] [USES <folder>...] [PRIVATE <system library>...])
# Makes ostrel_<folder> of the folder's sources; FLAT leaves its sub-folders out.
function(ostrel_library folder)
  cmake_parse_arguments(arg "FLAT" "" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" target ostrel_${folder})
  if(arg_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM arg_USES PREPEND ostrel_)
  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${target} REUSE_FROM source_pch)
endfunction()

# ostrel_program(<name> <main source> <folder>...)
function(ostrel_program name main)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    return()
  endif()
  list(TRANSFORM ARGN PREPEND ostrel_ OUTPUT_VARIABLE libraries)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${libraries})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# ostrel_tests(<folder> <library>... [TIMEOUT <seconds>] [SWEEP_COST <cost>])
# Makes <folder>_tests of tests/<folder>, and one program of each file in bench/<folder>, on the same libraries.
# Each test may take 600 seconds unless TIMEOUT gives its folder longer (its sweeps play thousands of cases).
# SWEEP_COST ranks the folder's sweeps that tests/test-seconds.txt does not list against the other folders' (1000 unless
# given): the higher, the sooner they start.
function(ostrel_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "TIMEOUT;SWEEP_COST" "")
  if(NOT test_TIMEOUT)
    set(test_TIMEOUT 600)
  endif()
  if(NOT test_SWEEP_COST)
    set(test_SWEEP_COST 1000)
  endif()
  string(REPLACE "/" "_" name ${folder})
  list(TRANSFORM test_UNPARSED_ARGUMENTS PREPEND ostrel_ OUTPUT_VARIABLE libraries)
  set_property(GLOBAL PROPERTY ostrel_test_libraries_${folder} ${libraries})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${libraries} GTest::gtest_main)
  target_precompile_headers(${name}_tests REUSE_FROM test_pch)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${name} TIMEOUT ${test_TIMEOUT})
  _ostrel_longest_first(${name}_tests ${test_SWEEP_COST})
endfunction()

# A run with no times of its own to order by (a fresh build folder) starts the tests with the highest cost first and
# the rest in the order they were found, so that it could end on one long test started last, alone. The longest tests
# take their seconds from tests/test-seconds.txt, and the sweeps that it does not list, new ones among them, the rank
# given, above every listed time.
function(_ostrel_longest_first target cost)
  set(costs ${CMAKE_CURRENT_BINARY_DIR}/${target}_longest_first.cmake)
  set(seconds ${PROJECT_SOURCE_DIR}/tests/test-seconds.txt)
  file(CONFIGURE OUTPUT ${costs} CONTENT [[
foreach(test IN LISTS @target@_TESTS)
  if(test MATCHES "Sweep(Test)?\\.")
    set_tests_properties("${test}" PROPERTIES COST @cost@)
  endif()
endforeach()
file(STRINGS "@seconds@" measured REGEX "^[0-9]+ ")
foreach(line IN LISTS measured)
  string(REGEX MATCH "^([0-9]+) (.+)$" found "${line}")
  list(FIND @target@_TESTS "${CMAKE_MATCH_2}" index)
  if(index GREATER -1)
    set_tests_properties("${CMAKE_MATCH_2}" PROPERTIES COST ${CMAKE_MATCH_1})
  endif()
endforeach()
]] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${costs})
endfunction()
