// unloaded_module_probe MODULE [--through-library] [--leak]
//
// Loads MODULE, lets it keep some memory, unloads it and ends: itself, or with
// --through-library through a shared library's call. With --leak it also leaks a block
// of its own. Run in a sanitizer build, where the leak check at exit must find the
// leak and only the leak: what a library still holds is no leak, even when the library
// was unloaded before the program ended.
#include "load_and_unload.h"

#include <cstdlib>
#include <cstring>

extern "C" int unloaded_module_load_and_unload(const char* path);

namespace {
void* volatile leaked;

bool has(int argc, char* argv[], const char* option) {
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: unloaded_module_probe MODULE [--through-library] [--leak]\n");
        return 2;
    }
    const int status = has(argc, argv, "--through-library")
                           ? unloaded_module_load_and_unload(argv[1])
                           : loadAndUnload(argv[1]);
    if (status != 0)
        return status;

    if (has(argc, argv, "--leak")) {
        leaked = std::malloc(64);
        leaked = nullptr;
    }
    return 0;
}
