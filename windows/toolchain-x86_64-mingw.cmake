# Cross build for 64-bit Windows (Debian: g++-mingw-w64-x86-64): the 32-bit
# settings with the 64-bit compilers.
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=windows/toolchain-x86_64-mingw.cmake
set(ORVENA_MINGW_PREFIX x86_64-w64-mingw32 CACHE STRING "Target triplet of the cross tools")
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-i686-mingw.cmake)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
