# Helpers shared by the layer libraries.
#
# Sources are collected by glob so that a new file needs no edit here; tests
# live in `tests/` folders beside the code and form one GoogleTest binary per
# library.

# sorvelt_sources(<out-var> <folder>): every .cpp under <folder> outside tests/.
function(sorvelt_sources out folder)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER all EXCLUDE REGEX "/tests/")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# sorvelt_test_sources(<out-var> <folder>): every .cpp under a tests/ folder.
function(sorvelt_test_sources out folder)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER all INCLUDE REGEX "/tests/")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The standard headers that most sources of every layer include: each target
# parses them once, into a precompiled header, instead of once per source.
# A source still includes what it uses; these only arrive parsed.
set(SORVELT_PRECOMPILED_STANDARD
    <algorithm> <array> <cmath> <cstdint> <expected> <functional> <limits> <map> <memory>
    <optional> <span> <string> <string_view> <utility> <variant> <vector>)

# sorvelt_precompile(<target> [headers...]): the standard headers above and the
# given project headers, precompiled for <target>'s sources.
function(sorvelt_precompile target)
  set(project_headers "")
  foreach(header ${ARGN})
    list(APPEND project_headers "${PROJECT_SOURCE_DIR}/${header}")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${SORVELT_PRECOMPILED_STANDARD} ${project_headers})
endfunction()

# sorvelt_test_binary(<name> <folder> <libs...> [EXCLUDE <regex>]
#                     [PRECOMPILE <headers...>]): the library's test binary,
# each test registered with CTest so that the suite runs in parallel; test
# sources whose path matches the regex are left to a binary of their own. The
# given project headers, those most of its tests include, arrive precompiled
# with the standard headers and GoogleTest.
function(sorvelt_test_binary name folder)
  # The fuzzing build builds no tests.
  if(SORVELT_FUZZ)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 TEST "" "EXCLUDE" "PRECOMPILE")
  sorvelt_test_sources(test_srcs "${folder}")
  if(TEST_EXCLUDE)
    list(FILTER test_srcs EXCLUDE REGEX "${TEST_EXCLUDE}")
  endif()
  add_executable(${name} ${test_srcs})
  target_link_libraries(${name} PRIVATE ${TEST_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock
                                        GTest::gtest_main)
  set(project_headers "")
  foreach(header ${TEST_PRECOMPILE})
    list(APPEND project_headers "${PROJECT_SOURCE_DIR}/${header}")
  endforeach()
  target_precompile_headers(${name} PRIVATE ${SORVELT_PRECOMPILED_STANDARD} <gtest/gtest.h>
                            ${project_headers})
  # A test's own code is fixtures and assertions; what it tests keeps the
  # libraries' optimisation. At -O1 the tests compile in two thirds of the
  # time they take at -O2, and they are most of what a clean build compiles.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
  # Each test's limit is the one scripts/test gives the suite (--timeout
  # 900), within which a test's own ceilings for a loaded machine fit: the
  # validation report's export waits up to twelve minutes.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                       PROPERTIES TIMEOUT 900)
endfunction()

# sorvelt_embed_text(<target> <source file> <header> <namespace> <function>):
# compiles the text of <source file> into <target> as `std::string_view
# <namespace>::<function>()`, declared in <header>; rebuilt when the file changes.
function(sorvelt_embed_text target source header namespace function)
  get_filename_component(stem "${source}" NAME_WE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_${stem}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${source}" "-DOUTPUT=${output}" "-DHEADER=${header}"
            "-DNAMESPACE=${namespace}" "-DFUNCTION=${function}"
            -P "${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake"
    DEPENDS "${source}" "${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake"
    COMMENT "Embedding ${source}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
