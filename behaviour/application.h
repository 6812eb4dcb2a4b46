#pragma once

#include "behaviour/text.h"

namespace quilovanta::behaviour {

// The application title: the title bar of a message box that names none of its own,
// and the title the About window shows.
inline constexpr TextView kApplicationTitle = u"QUILOV~1";

// The application's help file name: one setting for the whole program, empty when it
// starts.
const Text& applicationHelpFile();
void setApplicationHelpFile(TextView name);

} // namespace quilovanta::behaviour
