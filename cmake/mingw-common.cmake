# What both Windows toolchains share: the cross compilers of Debian's
# mingw-w64 packages, their resource compiler and their libraries. The
# "posix" thread model gives the C++ library its threads and mutexes (which
# GoogleTest needs); its threading library is linked in like the rest.
#   ZUNT_MINGW_TRIPLET  i686-w64-mingw32 or x86_64-w64-mingw32
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ZUNT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUNT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUNT_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZUNT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes go into the executable: it then needs only DLLs that
# ship with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# A release build carries no symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
