#include "core/state.h"

#include <limits>

namespace quilovanta {

void loadState(GameState& state, std::u16string_view wonText, std::u16string_view lostText,
               const std::function<void()>& seedGenerator) {
    state.jugades = 5;
    state.modeGenera = 2;
    if (seedGenerator)
        seedGenerator();
    state.morts = 0;
    state.ferits = 0;
    state.guanyades = readNumber(wonText);
    state.perdudes = readNumber(lostText);
    state.dificil = 1;
}

namespace {
void countOne(Number& tally) {
    if (tally < std::numeric_limits<Number>::max())
        ++tally;
}
} // namespace

void recordOutcome(GameState& state, Outcome outcome) {
    switch (outcome) {
    case Outcome::guanyada:
        countOne(state.guanyades);
        break;
    case Outcome::perduda:
        countOne(state.perdudes);
        break;
    case Outcome::continua:
        break;
    }
}

} // namespace quilovanta
