#pragma once

// The contrast of two colours as the Web Content Accessibility Guidelines define it, worked
// out here apart from the program's own, for the tests to measure with.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace quilovanta::testing {

inline double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the guidelines ask of ordinary text.
inline constexpr double kLegible = 4.5;

} // namespace quilovanta::testing
