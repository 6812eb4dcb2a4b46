/*
 * Widens single-byte ASCII into UTF-16 Text, one code unit per byte.
 */
#include "behaviour/text.h"

namespace quilovanta::behaviour {

Text fromAscii(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

} // namespace quilovanta::behaviour
