# How a test program compiles. Its files share most of what they include
# (GoogleTest and the game's headers), and reading that takes about half of
# each file's compile time: they compile as one. GCC would then warn of each
# fixture in a file's own (anonymous) namespace, since that file is no longer
# the main one. The code under test is optimised as configured; the tests'
# own code, mostly GoogleTest's expanded assertions, gains nothing from the
# full optimiser but its compile time, so it is optimised only for debugging
# (Emscripten's compiler driver knows no -Og; -O1 is the nearest).
function(zunt_test_program target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  target_compile_options(${target} PRIVATE
                         $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>
                         $<$<NOT:$<CONFIG:Debug>>:$<IF:$<CXX_COMPILER_ID:GNU>,-Og,-O1>>)
endfunction()

# Registers a GoogleTest program with CTest. On Linux each test case becomes a
# CTest test of its own; under Wine the whole program is one test, since
# every start of a Windows program pays for the loader, and so it is in the
# sanitizer build, where each start of an instrumented program costs more
# than most of its cases. CTest knows each case by its gtest name alone
# (Suite/Test.Case/CaseName): without NO_PRETTY_VALUES CMake would append the
# printed parameter of every named case to its CTest name, and CTest pads
# every line to the longest name.
#   zunt_gtest(<target> [gtest_discover_tests options...])
function(zunt_gtest target)
  zunt_test_program(${target})
  if(ZUNT_PLATFORM STREQUAL "win32")
    zunt_windows_test(${target} COMMAND ${target})
  elseif(ZUNT_PLATFORM STREQUAL "web")
    target_link_options(${target} PRIVATE ${ZUNT_NODE_PROGRAM_OPTIONS})
    zunt_web_test(${target} COMMAND ${target})
  elseif(ZUNT_SANITIZE)
    # Only the properties (the labels) apply to a whole-program test.
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DISCOVERY_MODE;DISCOVERY_TIMEOUT" "PROPERTIES")
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(arg_PROPERTIES)
      set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
    endif()
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES ${ARGN})
  endif()
endfunction()
