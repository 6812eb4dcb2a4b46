#pragma once

#include <QRect>
#include <QSize>

namespace quilovanta {

// The windows' places and sizes are designed in twips: 1440 to the inch, so 15 to a
// pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QSize sizeFromTwips(int width, int height) {
    return {pixelsFromTwips(width), pixelsFromTwips(height)};
}

// A control's rectangle from its left, top, width and height in twips.
constexpr QRect rectFromTwips(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

} // namespace quilovanta
