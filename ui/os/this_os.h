#pragma once

#include <QString>

class QObject;

// Everything the program does differently on Linux and on Windows. Each system has its
// own implementation beside this header (linux/this_os.cpp, windows/this_os.cpp); the
// build compiles the one for the system it targets.
namespace quilovanta::this_os {

// Tells the desktop which desktop entry the program's windows belong to, before the
// application object is made, so that they are shown with its launcher, name and icon.
void nameApplication(const QString& desktopEntryId);

// What a player should check when no display could be opened, after "no s'ha pogut
// obrir cap pantalla".
const char* displayAdvice();

// The folder the installed help document is in, found from the program's own folder.
QString installedHelpFolder();

// Called, with a Qt older than 6.8, once a notification object has been shown with
// `news`, for the screen reader to say it at once. Linux's accessibility bridge has
// already passed the showing on; Qt 6.4's UI Automation bridge on Windows passes on no
// showing, but turns a text value change into a UI Automation notification. Qt 6.8 and
// later announce news on both systems themselves (see Announcer).
void announce(QObject* notification, const QString& news);

// Gives the application, once it is made, the widget style its windows were laid out in:
// on Windows, the themed "windowsvista" style (Qt 6.8 and later would take their
// "windows11" style on Windows 11, with rounded controls of other sizes); on Linux, the
// desktop's own style, left as Qt chose it.
void chooseStyle();

// Whether the system asks programs for high contrast now: then a program draws its text
// in the system's colours.
bool highContrast();

} // namespace quilovanta::this_os
