# 64-bit Windows (x64), the build the tests run under Wine.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ZUNT_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
