#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quilovanta {

class UniformSource;

// The texts of a row of four boxes. Index 3 is the leftmost box and index 0 the
// rightmost; position i of a guess is compared with position i of the code.
using Code = std::array<std::u16string, 4>;
using CodeView = std::array<std::u16string_view, 4>;

CodeView viewOf(const Code& code);

// Draws a secret code of four different digits, each a one-character text "0" to "9".
// An attempt takes four values from the source, the first for position 0 (the
// rightmost box) and the last for position 3; an attempt with any repeated digit is
// thrown away whole and the next attempt redraws all four positions.
Code drawCode(UniformSource& source);

} // namespace quilovanta
