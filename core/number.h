#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilovanta {

// Every number of the game (settings, counts, tallies) is a 16-bit signed integer.
using Number = std::int16_t;

// The text shown for a count or a tally: decimal, one leading blank for 0 and above
// (" 0", " 12"), the minus sign in its place for a negative value ("-3").
std::string formatNombre(Number value);

// Reads a tally box's text as a number, the way the load handler reads it: blanks
// before the number are skipped, an optional sign and the digits that follow are
// taken, anything after them is ignored, and the result is held to the 16-bit
// range. The empty text, or one that starts with no number, reads as 0.
Number readNumber(std::u16string_view text);

} // namespace quilovanta
