#pragma once

class QLineEdit;

namespace quilovanta {

// Alt with a key that is no access key of a visible, enabled control reaches the
// focused box as a key press carrying the key's character, and a line edit would type
// it. After this call `box` types nothing for a key pressed with Alt; access keys work
// as before, since they are taken before the box sees the key. AltGr (Alt with Control
// on Windows, a level shift of its own on X11 and Wayland) still types the characters
// it gives, such as "@", "#" and "€"; plain keys, pasting and input methods are not
// touched.
void refuseTypingWithAlt(QLineEdit* box);

} // namespace quilovanta
