// A shared library that unloads a module for the program. Its call to dlclose() is bound
// when the library is loaded, through the dynamic symbol table: it reaches the program's
// own dlclose only if the program exports it, as with Qt unloading a driver.
#include "load_and_unload.h"

extern "C" int unloaded_module_load_and_unload(const char* path) {
    return loadAndUnload(path);
}
