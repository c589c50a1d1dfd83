# Registers a GoogleTest program with CTest. On Linux each test case becomes a
# CTest test of its own; under Wine the whole program is one test, since
# every start of a Windows program pays for the loader. CTest knows each case
# by its gtest name alone (Suite/Test.Case/CaseName): without NO_PRETTY_VALUES
# CMake would append the printed parameter of every named case to its CTest
# name, and CTest pads every line to the longest name.
#   zunt_gtest(<target> [gtest_discover_tests options...])
function(zunt_gtest target)
  if(ZUNT_PLATFORM STREQUAL "win32")
    zunt_windows_test(${target} COMMAND ${target})
  elseif(ZUNT_PLATFORM STREQUAL "web")
    target_link_options(${target} PRIVATE ${ZUNT_NODE_PROGRAM_OPTIONS})
    zunt_web_test(${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES ${ARGN})
  endif()
endfunction()
