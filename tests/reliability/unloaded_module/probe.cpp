// unloaded_module_probe MODULE [--leak]
//
// Loads MODULE, lets it keep some memory, unloads it and ends. With --leak it also leaks
// a block of its own. Run in a sanitizer build, where the leak check at exit must find
// the second and only the second: what a library still holds is no leak, even when the
// library was unloaded before the program ended.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
void* volatile leaked;
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: unloaded_module_probe MODULE [--leak]\n");
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "unloaded_module_probe: %s\n", dlerror());
        return 2;
    }
    auto start = reinterpret_cast<void (*)()>(dlsym(module, "unloaded_module_start"));
    if (!start) {
        std::fprintf(stderr, "unloaded_module_probe: %s\n", dlerror());
        return 2;
    }
    start();
    dlclose(module);

    if (argc > 2 && std::strcmp(argv[2], "--leak") == 0) {
        leaked = std::malloc(64);
        leaked = nullptr;
    }
    return 0;
}
