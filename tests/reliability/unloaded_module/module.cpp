// A shared library that keeps a block of memory for as long as it is loaded, as a GL
// driver or a platform plugin keeps its state.
#include <cstdlib>
#include <cstring>

// Exported, so that the compiler keeps it and the leak check sees it among the
// library's data.
extern "C" {
char* unloaded_module_state = nullptr;

void unloaded_module_start() {
    unloaded_module_state = static_cast<char*>(std::malloc(128));
    std::memset(unloaded_module_state, 1, 128);
}
}
