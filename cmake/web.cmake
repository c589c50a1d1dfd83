# The browser build: GoogleTest compiled from source with Emscripten, and
# test programs run under Node.

# Debian's googletest package ships the sources, not WebAssembly libraries.
set(ZUNT_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
if(NOT EXISTS "${ZUNT_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in ${ZUNT_GOOGLETEST_SOURCE} "
                      "(scripts/install-deps.sh installs the googletest package)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${ZUNT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Programs of this Emscripten load their WebAssembly the way Node did before
# it had fetch; a test program ends the process when its main returns.
find_program(ZUNT_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZUNT_NODE} --no-experimental-fetch)
# How a program run under Node is linked: its exit code is main's, it sees
# the machine's own files, and it is optimised little when linked (it runs
# once; linking with -O3 takes several times as long).
set(ZUNT_NODE_PROGRAM_OPTIONS -sEXIT_RUNTIME=1 -sNODERAWFS=1 -O1)

# A test program run under Node: labelled "web". Each program is one test,
# since every start compiles the whole program again.
function(zunt_web_test name)
  add_test(NAME ${name} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS web TIMEOUT 300)
endfunction()

# A test program that needs a page (the canvas that draws and measures texts,
# the page's modal boxes) runs in headless Chromium: one test, labelled "web",
# whose files live in the page's memory.
set(ZUNT_PAGE_PROGRAM_OPTIONS -sEXIT_RUNTIME=1 -O1)
function(zunt_web_page_test target)
  zunt_test_program(${target})
  target_link_options(${target} PRIVATE ${ZUNT_PAGE_PROGRAM_OPTIONS})
  add_test(NAME ${target} COMMAND ${ZUNT_NODE} ${PROJECT_SOURCE_DIR}/tests/web/run_in_page.mjs
                                  $<TARGET_FILE:${target}>)
  set_tests_properties(${target} PROPERTIES LABELS web TIMEOUT 300)
endfunction()
