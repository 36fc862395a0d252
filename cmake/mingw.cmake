# Cross-compiles for Windows on PZ_ARCH, which is i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${PZ_ARCH})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PZ_ARCH)

set(CMAKE_C_COMPILER ${PZ_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${PZ_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${PZ_ARCH}-w64-mingw32-windres)
set(CMAKE_DLLTOOL ${PZ_ARCH}-w64-mingw32-dlltool)
