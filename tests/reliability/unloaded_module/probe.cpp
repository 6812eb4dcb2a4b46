// unloaded_module_probe MODULE [--through UNLOADER] [--leak]
//
// Loads MODULE, lets it keep some memory, unloads it and ends: itself, or through the
// library UNLOADER, loaded at run time. With --leak it also leaks a block of its own.
// Run in a sanitizer build, where the leak check at exit must find the leak and only the
// leak: what a library still holds is no leak, even when the library was unloaded
// before the program ended.
#include "load_and_unload.h"

#include <cstdlib>
#include <cstring>

namespace {
void* volatile leaked;

// The argument after `option`, or null.
const char* option(int argc, char* argv[], const char* name) {
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return i + 1 < argc ? argv[i + 1] : argv[i];
    return nullptr;
}

// Loads and unloads MODULE from inside UNLOADER.
int throughLibrary(const char* unloaderPath, const char* module) {
    void* unloader = dlopen(unloaderPath, RTLD_NOW | RTLD_LOCAL);
    if (!unloader) {
        std::fprintf(stderr, "unloaded_module_probe: %s\n", dlerror());
        return 2;
    }
    auto loadAndUnloadThere =
        reinterpret_cast<int (*)(const char*)>(dlsym(unloader, "unloaded_module_load_and_unload"));
    if (!loadAndUnloadThere) {
        std::fprintf(stderr, "unloaded_module_probe: %s\n", dlerror());
        return 2;
    }
    return loadAndUnloadThere(module);
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: unloaded_module_probe MODULE [--through UNLOADER] [--leak]\n");
        return 2;
    }
    const char* unloader = option(argc, argv, "--through");
    const int status = unloader ? throughLibrary(unloader, argv[1]) : loadAndUnload(argv[1]);
    if (status != 0)
        return status;

    if (option(argc, argv, "--leak")) {
        leaked = std::malloc(64);
        leaked = nullptr;
    }
    return 0;
}
