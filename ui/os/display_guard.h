#pragma once

#include <QtGlobal>

namespace quilovanta {

// Qt ends a program that cannot reach a display with a fatal error, several lines of
// diagnostics and an abort that leaves a core dump. While a DisplayGuard lives (around
// the construction of the application object), that case instead prints one line,
// `program: no s'ha pogut obrir cap pantalla ...`, and exits with status 1. Messages
// held back meanwhile are passed on once the display is open.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* programName);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace quilovanta
