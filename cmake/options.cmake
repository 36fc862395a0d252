option(PZ_CHECKED "Assert in the standard library and trap undefined behaviour" OFF)

set(CMAKE_C_STANDARD 99)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Programs find the DLL beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
string(APPEND CMAKE_RC_FLAGS " -c 65001")

# Paths stay on the command line, where ccache makes them relative; checkouts then share its cache.
set(CMAKE_C_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
find_program(PZ_CCACHE ccache)
if(PZ_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${PZ_CCACHE})
endif()

# Both widths must round alike, or they would draw different pixels.
set(code_options -ffp-contract=off)
# Hosts and files supply coordinates of any size; their sums may be nonsense, but not undefined.
list(APPEND code_options -fwrapv)
if(PZ_ARCH STREQUAL i686)
  # A 32-bit host aligns its stack to 4 bytes only.
  list(APPEND code_options -msse2 -mfpmath=sse -mincoming-stack-boundary=2)
endif()
if(PZ_CHECKED)
  list(APPEND code_options -Og -g1 -D_GLIBCXX_ASSERTIONS
       -fsanitize=undefined,float-cast-overflow -fno-sanitize=vptr
       -fsanitize-undefined-trap-on-error)
else()
  list(APPEND code_options -O2)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${code_options}>")
add_link_options(-static)

# For our own code. GCC 12 raises the last five falsely.
add_library(pz_warnings INTERFACE)
target_compile_options(pz_warnings INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    -Wno-dangling-pointer -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
