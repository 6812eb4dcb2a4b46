# Toolchain for the web edition's WebAssembly module: Debian's clang for wasm32-wasi,
# named by QUILOVANTA_WASM_CLANG, with wasi-libc and the libc++ of its version.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# try_compile's projects (the compiler check) load this file too and need the compiler.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILOVANTA_WASM_CLANG QUILOVANTA_WASI_SYSROOT)

if(NOT QUILOVANTA_WASM_CLANG)
    message(FATAL_ERROR "QUILOVANTA_WASM_CLANG names no clang++")
endif()
set(CMAKE_CXX_COMPILER "${QUILOVANTA_WASM_CLANG}")

include("${CMAKE_CURRENT_LIST_DIR}/wasi_flags.cmake")
quilovanta_wasi_flags("${QUILOVANTA_WASM_CLANG}" compile_flags link_flags)
list(JOIN compile_flags " " CMAKE_CXX_FLAGS_INIT)
# CMake passes the compile flags at the link too, where the header options mean nothing.
list(JOIN link_flags " " CMAKE_EXE_LINKER_FLAGS_INIT)
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wno-unused-command-line-argument")

# The flags the environment gives the build machine's compiler (a package build's
# hardening options, say) are not for this target.
set(ENV{CXXFLAGS} "")
set(ENV{CPPFLAGS} "")
set(ENV{LDFLAGS} "")
