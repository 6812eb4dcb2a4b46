#pragma once

#include "core/number.h"
#include "core/secret_code.h"

#include <array>

namespace quilovanta {

struct Score {
    Number morts = 0;            // right text in the right box
    Number ferits = 0;           // right text in another box
    std::array<bool, 4> exact{}; // which positions counted towards morts
};

// Scores a guess against the secret code. Texts are compared exactly (same length,
// same characters, case-sensitive); nothing is trimmed or read as a number, so any
// text that is not one of the code's digits simply matches nothing.
Score puntuaJugada(const CodeView& secret, const CodeView& guess);

enum class Outcome { guanyada, perduda, continua };

// Four morts win on any row; otherwise the last row loses and any other row goes on.
Outcome resultatJugada(Number morts, bool lastRow);

} // namespace quilovanta
