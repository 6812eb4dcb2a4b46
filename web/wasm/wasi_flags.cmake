# quilovanta_wasi_flags(<clang++> <compile-flags-var> <link-flags-var>): the options with
# which <clang++> builds for wasm32-wasi against Debian's wasi-libc and the libc++ for
# wasm32 of the compiler's own version (libc++-<N>-dev-wasm32, in the compiler's own
# folder, /usr/lib/llvm-<N>). Both variables are empty when <clang++> does not run.
#
# Only the wasm32-wasi headers are searched: with a sysroot of /usr, clang would also
# search /usr/include, the build machine's own C library.
set(QUILOVANTA_WASI_SYSROOT /usr CACHE PATH "The prefix holding include/wasm32-wasi and lib/wasm32-wasi (Debian's wasi-libc)")

function(quilovanta_wasi_flags clang compile_var link_var)
    set(${compile_var} "" PARENT_SCOPE)
    set(${link_var} "" PARENT_SCOPE)
    execute_process(COMMAND "${clang}" -print-resource-dir
                    OUTPUT_VARIABLE resource_dir OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT resource_dir)
        return()
    endif()
    # <llvm>/lib/clang/<N> is the resource folder; libc++ for wasm32 is beside it.
    get_filename_component(llvm_dir "${resource_dir}/../../.." ABSOLUTE)
    set(target --target=wasm32-wasi "--sysroot=${QUILOVANTA_WASI_SYSROOT}")
    set(${compile_var} ${target} -nostdlibinc
        -isystem "${llvm_dir}/include/wasm32-wasi/c++/v1"
        -idirafter "${QUILOVANTA_WASI_SYSROOT}/include/wasm32-wasi"
        PARENT_SCOPE)
    set(${link_var} ${target} "-L${llvm_dir}/lib/wasm32-wasi" PARENT_SCOPE)
endfunction()
