# Cross-builds for 64-bit Windows with Debian's MinGW-w64 and runs the test programs under Wine:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Qt is not found for this target, so only the document library and its tests are built.
# GoogleTest is built from Debian's source package (googletest, /usr/src/googletest). The compiler
# is the POSIX thread model's (g++-mingw-w64-x86-64-posix): GoogleTest needs std::mutex, which the
# win32 model of this GCC lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVID_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${CORVID_MINGW_PREFIX}-gcc-posix ${CORVID_MINGW_PREFIX}-gcc
             REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${CORVID_MINGW_PREFIX}-g++-posix ${CORVID_MINGW_PREFIX}-g++
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${CORVID_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CORVID_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime goes into each program, so that Wine needs no MinGW libraries beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CORVID_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build the tests with")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run CACHE FILEPATH "Runs a test program")
