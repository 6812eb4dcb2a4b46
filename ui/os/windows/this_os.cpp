#include "ui/os/this_os.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace quilovanta::this_os {

void nameApplication(const QString& /*desktopEntryId*/) {
    // Windows ties a window to its program by the executable and the Start-menu
    // shortcut that started it; there is no desktop entry to name.
}

const char* displayAdvice() {
    return "cal una sessió d'escriptori de Windows";
}

QString installedHelpFolder() {
    // The installer and the zip put the help folder beside quilovanta.exe.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
}

void announce(QObject* notification, const QString& news) {
    // Windows 10 1709 and later speak this as a notification; older ones get a change of
    // the object's value.
    QAccessibleValueChangeEvent event(notification, news);
    QAccessible::updateAccessibility(&event);
}

void chooseStyle() {
    // Linked in with the static Qt; if it ever were not, Qt's default style stays.
    QApplication::setStyle(QStringLiteral("windowsvista"));
}

bool highContrast() {
    HIGHCONTRASTW settings{};
    settings.cbSize = sizeof(settings);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, settings.cbSize, &settings, 0) != FALSE &&
           (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace quilovanta::this_os
