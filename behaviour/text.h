#pragma once

#include <string>
#include <string_view>

namespace quilovanta::behaviour {

// Every text of the windows, in one type: UTF-16 code units, as a text box holds them.
// The rules compare texts unit by unit, Qt's strings are UTF-16, and so are JavaScript's,
// so no front end converts a player's text on its way in or out, and a lone half of a
// surrogate pair that a paste brings survives as it came.
using Text = std::u16string;
using TextView = std::u16string_view;

// A text of plain ASCII characters, such as a number's digits.
Text fromAscii(std::string_view ascii);

} // namespace quilovanta::behaviour
