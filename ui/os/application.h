#pragma once

#include <QString>

namespace quilovanta {

// The application title: the title bar of a message box that names none of its own,
// and the title the About window shows.
inline constexpr const char* kApplicationTitle = "QUILOV~1";

// The application's help file name: one setting for the whole program, empty when it
// starts.
QString applicationHelpFile();
void setApplicationHelpFile(const QString& name);

} // namespace quilovanta
