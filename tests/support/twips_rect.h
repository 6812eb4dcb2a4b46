#pragma once

#include <QRect>

// A control's place as the design gives it, left, top, width and height in twips, in
// pixels at 15 twips to the pixel. The tests work it out on their own rather than
// through the windows' own conversion, so a fault there shows.
inline QRect twipsRect(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}
