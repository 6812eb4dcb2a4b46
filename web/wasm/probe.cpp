// Built at configure time to see whether a clang++ can make the web edition's module:
// C++20, libc++ strings and functions, linked as a reactor with an export, with the
// module's own exceptions.cpp.

#include <functional>
#include <string>

extern "C" int quilovanta_probe(int n) {
    std::function<std::u16string(int)> text = [](int k) { return std::u16string(k, u'x'); };
    return static_cast<int>(text(n).size());
}
