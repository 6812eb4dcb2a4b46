#include "core/number.h"

#include <algorithm>
#include <limits>

namespace quilovanta {

std::string formatNombre(Number value) {
    const std::string digits = std::to_string(value);
    return value >= 0 ? " " + digits : digits;
}

Number readNumber(std::u16string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    // Accumulate in a wider type and stop growing once past the 16-bit range, so a
    // long run of digits cannot overflow.
    constexpr long limit = std::numeric_limits<Number>::max() + 1L;
    long magnitude = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        magnitude = std::min(limit, magnitude * 10 + (text[at] - u'0'));
    const long value = negative ? -magnitude : magnitude;
    return static_cast<Number>(std::clamp<long>(value, std::numeric_limits<Number>::min(),
                                                std::numeric_limits<Number>::max()));
}

} // namespace quilovanta
