#include "behaviour/design.h"

namespace quilovanta::behaviour {

ControlDesign control(std::string name, ControlKind kind, Twips place, Text text, int tabIndex,
                      Text accessibleName, Text accessibleDescription) {
    ControlDesign c;
    c.name = std::move(name);
    c.kind = kind;
    c.place = place;
    c.text = std::move(text);
    c.tabIndex = tabIndex;
    c.accessibleName = std::move(accessibleName);
    c.accessibleDescription = std::move(accessibleDescription);
    return c;
}

} // namespace quilovanta::behaviour
