#include "core/scoring.h"

namespace quilovanta {

Score puntuaJugada(const CodeView& secret, const CodeView& guess) {
    Score score;
    for (std::size_t i = 0; i < 4; ++i) {
        if (guess[i] == secret[i]) {
            score.exact[i] = true;
            ++score.morts;
        }
    }
    if (score.morts == 4)
        return score;
    // Every (guess, secret) pair counts, exact ones included, which are then taken
    // off: a digit of the code is not used up by a match, so each guess box counts
    // on its own.
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = 0; b < 4; ++b)
            if (guess[a] == secret[b])
                ++score.ferits;
    score.ferits = static_cast<Number>(score.ferits - score.morts);
    return score;
}

Outcome resultatJugada(Number morts, bool lastRow) {
    if (morts == 4)
        return Outcome::guanyada;
    return lastRow ? Outcome::perduda : Outcome::continua;
}

} // namespace quilovanta
