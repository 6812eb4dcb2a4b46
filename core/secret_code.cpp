#include "core/secret_code.h"

#include "core/random.h"

#include <algorithm>

namespace quilovanta {

CodeView viewOf(const Code& code) {
    return {code[0], code[1], code[2], code[3]};
}

namespace {

std::u16string digitFor(double value) {
    // Integer part of value x 10; a source that strays outside [0, 1) is held to
    // the digits rather than producing something that is not one.
    const int digit = std::clamp(static_cast<int>(value * 10.0), 0, 9);
    return std::u16string(1, static_cast<char16_t>(u'0' + digit));
}

bool hasRepeat(const Code& code) {
    for (std::size_t a = 0; a < code.size(); ++a)
        for (std::size_t b = 0; b < code.size(); ++b)
            if (a != b && code[a] == code[b])
                return true;
    return false;
}

} // namespace

Code drawCode(UniformSource& source) {
    Code code;
    do {
        for (auto& position : code)
            position = digitFor(source.next());
    } while (hasRepeat(code));
    return code;
}

} // namespace quilovanta
