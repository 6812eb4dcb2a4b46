# CMake toolchain for building 64-bit Windows programs on Debian with mingw-w64
# (g++-mingw-w64-x86-64-posix: GCC with POSIX threads, which Qt's std::thread and
# std::mutex need). Used both for the static Qt and for the game.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILOVANTA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILOVANTA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILOVANTA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILOVANTA_MINGW_TRIPLET}-windres)

# Headers and libraries come from the Windows sysroot (and from the prefixes the caller
# adds to CMAKE_FIND_ROOT_PATH or CMAKE_PREFIX_PATH); programs run here come from the
# build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUILOVANTA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Every program links libgcc, libstdc++ and winpthread in, so that nothing but Windows'
# own DLLs is needed beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Each function and datum in a section of its own, so that the linker can drop what the
# program never reaches from the static Qt.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
