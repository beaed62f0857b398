# Cross build of orvena.dll for 32-bit Windows with the MinGW-w64 compilers
# (Debian: g++-mingw-w64-i686):
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=windows/toolchain-i686-mingw.cmake
# The compiler's own runtime is linked in statically, so the DLL and the
# programs need nothing beyond the system DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ORVENA_MINGW_PREFIX i686-w64-mingw32 CACHE STRING "Target triplet of the cross tools")
set(CMAKE_C_COMPILER ${ORVENA_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${ORVENA_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${ORVENA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVENA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The unit tests are not cross-built; the DLL is tested under Wine from the
# host side.
set(ORVENA_BUILD_TESTS OFF CACHE BOOL "Build the tests")
