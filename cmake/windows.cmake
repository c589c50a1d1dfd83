# The Windows build: GoogleTest compiled from source with the cross compiler,
# test programs run under Wine, and the helpers the test folders call.

# Debian's googletest package ships the sources, not Windows libraries.
set(ZUNT_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
if(NOT EXISTS "${ZUNT_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in ${ZUNT_GOOGLETEST_SOURCE} "
                      "(scripts/install-deps.sh installs the googletest package)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZUNT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Every Windows program CTest starts goes through Wine, in the prefix and on
# the X display that the test run's session fixture made.
set(ZUNT_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine_run.sh
                                  ${ZUNT_WINE_SESSION})

# Only 64-bit programs run: machines of this kind (Linux on x86-64 with
# Debian's Wine) refuse 32-bit Windows programs, so the 32-bit build is
# checked without running it.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(ZUNT_WINE_RUNS ON)
else()
  set(ZUNT_WINE_RUNS OFF)
endif()

# A test run under Wine: labelled "windows", inside the session, and one at a
# time, since the programs share one display and its keyboard focus.
function(zunt_windows_test name)
  if(NOT ZUNT_WINE_RUNS)
    return()
  endif()
  add_test(NAME ${name} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS windows FIXTURES_REQUIRED wine_session
                                          RESOURCE_LOCK wine_display TIMEOUT 300)
endfunction()
