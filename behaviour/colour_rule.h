#pragma once

#include "behaviour/design.h"

// The one rule for the few text colours the windows fix (the black labels, the red and
// the desktop-coloured counts) in any colour scheme, for every front end.
//
// A light scheme of ordinary contrast (its window lighter than its text, which reads on
// it at less than kHighContrastScheme) that the system does not call high contrast is
// the one the fixed colours were chosen for: there each stays exactly as it is. In any
// other scheme, dark or high contrast:
//   - black text takes the scheme's own text colour;
//   - on a system that reports high contrast every fixed text colour does the same, as
//     such a system expects a program to draw text in its colours;
//   - otherwise a fixed colour keeps its hue and is lightened or darkened, towards white
//     or black, just as far as it takes to reach kAimedContrast on its background.
namespace quilovanta::behaviour {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour of the design as red, green and blue; `standard` has none and gives black.
Rgb rgbOf(Colour colour);

// The contrast of two colours, from 1 (the same) to 21 (black on white), after the
// relative luminance the Web Content Accessibility Guidelines define; 4.5 is what they
// ask of ordinary text.
double relativeLuminance(const Rgb& colour);
double contrastRatio(const Rgb& first, const Rgb& second);
inline constexpr double kLegibleContrast = 4.5;
// What a changed colour aims at: a little above kLegibleContrast, because the smoothed
// edges of thin strokes draw a glyph a shade closer to its background than its colour.
inline constexpr double kAimedContrast = 5.0;
// A scheme whose text reads on its window at this or more is a high-contrast one, black
// on white or white on black, whether or not the system says so (Wine never does).
inline constexpr double kHighContrastScheme = 20.5;

class ColourRule {
public:
    // The scheme by its window's and its text's colours, and what the system says of
    // high contrast.
    ColourRule(const Rgb& window, const Rgb& text, bool highContrast);

    // True when the fixed colours are drawn as they are.
    bool keepsFixedColours() const { return keepsFixedColours_; }
    // The colour to draw text of the fixed colour `fixed` in, on `background`.
    Rgb textColour(const Rgb& fixed, const Rgb& background) const;

private:
    Rgb text_;
    bool highContrast_;
    bool keepsFixedColours_;
};

} // namespace quilovanta::behaviour
