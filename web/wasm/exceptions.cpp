// Debian's libc++abi for wasm32 is built without exceptions, and WebAssembly as the
// browsers run it here has no way to unwind: a `throw` (the rules throw only for a
// fault of the program's own) ends the program. These two functions are what a throw
// calls; they say what was thrown on the error output (the page's console) and stop the
// module, which the page's script sees as an error.

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

extern "C" void* __cxa_allocate_exception(std::size_t size) noexcept {
    return std::malloc(size);
}

extern "C" [[noreturn]] void __cxa_throw(void*, std::type_info* type, void (*)(void*)) {
    std::fputs("quilovanta: uncaught exception ", stderr);
    std::fputs(type->name(), stderr);
    std::fputs("\n", stderr);
    std::abort();
}
