// A shared library that the probe loads at run time and that unloads a module for it, as
// Qt's platform plugins load and unload drivers. Its call to dlclose() is bound when it
// is loaded, through the dynamic symbol table: it reaches the program's own dlclose only
// if the program exports it.
#include "load_and_unload.h"

extern "C" int unloaded_module_load_and_unload(const char* path) {
    return loadAndUnload(path);
}
