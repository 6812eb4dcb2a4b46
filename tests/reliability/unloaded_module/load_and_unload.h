// Loads a module, lets it keep some memory and unloads it: what the probe does itself,
// and what the unloader library does on its behalf, as Qt's libraries load and unload
// plugins and drivers.
#pragma once

#include <dlfcn.h>

#include <cstdio>

// Returns 0, or 2 after saying what failed.
static inline int loadAndUnload(const char* path) {
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "unloaded_module: %s\n", dlerror());
        return 2;
    }
    auto start = reinterpret_cast<void (*)()>(dlsym(module, "unloaded_module_start"));
    if (!start) {
        std::fprintf(stderr, "unloaded_module: %s\n", dlerror());
        return 2;
    }
    start();
    dlclose(module);
    return 0;
}
