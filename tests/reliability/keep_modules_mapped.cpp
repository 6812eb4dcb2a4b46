// Linked into every program of a sanitizer build: dlclose() leaves every shared library
// mapped until the program ends.
//
// LeakSanitizer looks for leaks when the program exits, after the system's libraries
// have unloaded what they loaded themselves (a GL driver, a Wayland plugin). A leak
// allocated inside such a library is then reported from "<unknown module>", which no
// suppression can name, and it hides whose leak it is. Kept mapped, the library is named
// in the report like any other, so it can be suppressed by name or fixed.
//
// A definition in the program comes before the C library's in every library's symbol
// look-up, the sanitizers' own interceptor included.

extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
