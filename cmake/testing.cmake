# Registers a GoogleTest program with CTest. On Linux each test case becomes a
# CTest test of its own; under Wine the whole program is one test, since
# every start of a Windows program pays for the loader.
#   zunt_gtest(<target> [gtest_discover_tests options...])
function(zunt_gtest target)
  if(ZUNT_PLATFORM STREQUAL "win32")
    zunt_windows_test(${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} ${ARGN})
  endif()
endfunction()
