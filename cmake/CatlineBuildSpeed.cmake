# What keeps a clean build cheap: the heavy standard, JSON and test headers are precompiled once
# and shared by every target, and the test programs, whose sources are the slowest to compile,
# are built at -O0 in batches of sources (a unity build). ./test also batches the libraries.
option(CATLINE_PCH "Precompile the heavy standard, JSON and test headers" ON)
option(CATLINE_UNITY "Compile the test programs in batches of sources" ON)
# Off by default so that touching one source rebuilds only it; ./test turns it on.
option(CATLINE_UNITY_LIBS "Compile the layer libraries in batches of sources" OFF)
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

set(catline_pch_base_headers
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <filesystem> <fstream> <functional> <limits>
  <map> <memory> <optional> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)

# The targets that own the shared headers. A target reusing one must be compiled with the same
# flags, which holds here: every target gets its flags from catline_warnings and the directory.
function(catline_pch_hosts)
  if(NOT CATLINE_PCH)
    return()
  endif()
  add_library(catline_pch_base STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(catline_pch_base PRIVATE nlohmann_json::nlohmann_json)
  target_precompile_headers(catline_pch_base PRIVATE ${catline_pch_base_headers})
  catline_warnings(catline_pch_base)
endfunction()

function(catline_pch_test_host)
  if(NOT CATLINE_PCH)
    return()
  endif()
  add_library(catline_pch_tests STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(catline_pch_tests PRIVATE nlohmann_json::nlohmann_json GTest::gtest
    GTest::gmock)
  target_precompile_headers(catline_pch_tests PRIVATE ${catline_pch_base_headers}
    <gtest/gtest.h> <gmock/gmock.h>)
  catline_warnings(catline_pch_tests)
  target_compile_options(catline_pch_tests PRIVATE -O0)
endfunction()

# Test code: the code under test keeps the build's optimisation; the tests themselves need none,
# and -O0 compiles them in a third of the time -O2 takes. File-local names must differ between
# the sources of one program or library, as they may share a batch.
function(catline_test_code target)
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${CATLINE_UNITY})
  catline_pch(${target} tests)
endfunction()

# Gives a target the shared precompiled headers: "tests" for test programs, else the base set.
function(catline_pch target)
  if(NOT CATLINE_PCH)
    return()
  endif()
  set(host catline_pch_base)
  if(ARGV1 STREQUAL "tests")
    set(host catline_pch_tests)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
