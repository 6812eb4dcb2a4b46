#include "behaviour/colour_rule.h"

#include <algorithm>
#include <cmath>

namespace quilovanta::behaviour {

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `from` moved `step` / 255 of the way to `to`, channel by channel: the same hue, lighter
// towards white, darker towards black.
Rgb towards(const Rgb& from, const Rgb& to, int step) {
    const auto channel = [step](int a, int b) { return a + (b - a) * step / 255; };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// The least change of `fixed` towards white or black, whichever can stand out more from
// `background`, that reaches kAimedContrast on it: none when the colour already does.
Rgb legibleInItsHue(const Rgb& fixed, const Rgb& background) {
    const bool lighten = contrastRatio(kWhite, background) >= contrastRatio(kBlack, background);
    const Rgb end = lighten ? kWhite : kBlack;
    const double behind = relativeLuminance(background);
    for (int step = 0; step <= 255; ++step) {
        const Rgb candidate = towards(fixed, end, step);
        const bool onTheFarSide = lighten == (relativeLuminance(candidate) > behind);
        if (onTheFarSide && contrastRatio(candidate, background) >= kAimedContrast)
            return candidate;
    }
    return end;
}

} // namespace

Rgb rgbOf(Colour colour) {
    switch (colour) {
    case Colour::red:
        return {255, 0, 0};
    case Colour::desktop:
        return {58, 110, 165};
    case Colour::grey:
        return {128, 128, 128};
    case Colour::green:
        return {0, 255, 0};
    case Colour::white:
        return kWhite;
    case Colour::black:
    case Colour::standard:
        break;
    }
    return kBlack;
}

double relativeLuminance(const Rgb& colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double contrastRatio(const Rgb& first, const Rgb& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColourRule::ColourRule(const Rgb& window, const Rgb& text, bool highContrast)
    : text_(text), highContrast_(highContrast), keepsFixedColours_(false) {
    const bool light = relativeLuminance(window) >= relativeLuminance(text);
    keepsFixedColours_ =
        !highContrast && light && contrastRatio(window, text) < kHighContrastScheme;
}

Rgb ColourRule::textColour(const Rgb& fixed, const Rgb& background) const {
    if (keepsFixedColours_)
        return fixed;
    if (highContrast_ || fixed == kBlack)
        return text_;
    return legibleInItsHue(fixed, background);
}

} // namespace quilovanta::behaviour
