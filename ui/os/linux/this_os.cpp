#include "ui/os/this_os.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

namespace quilovanta::this_os {

void nameApplication(const QString& desktopEntryId) {
    // On X11 this becomes the windows' _GTK_APPLICATION_ID, on Wayland the toplevels'
    // app id.
    QGuiApplication::setDesktopFileName(desktopEntryId);
}

const char* displayAdvice() {
    return "cal un servidor gràfic; comproveu DISPLAY o WAYLAND_DISPLAY";
}

QString installedHelpFolder() {
    // <prefix>/bin (or games)/quilovanta and <prefix>/share/quilovanta/help.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/quilovanta/help"));
}

void announce(QObject* /*notification*/, const QString& /*news*/) {
    // AT-SPI heard the notification being shown; a value change would only make Qt
    // warn that the object has no value.
}

void chooseStyle() {
    // The desktop's style, which a Qt platform theme may bring: the windows follow the
    // desktop they are on.
}

bool highContrast() {
    // Neither the desktop portals nor the GTK and KDE themes tell Qt 6 of a wish for high
    // contrast; a high-contrast theme shows in the palette alone, which the colour rule
    // reads.
    return false;
}

} // namespace quilovanta::this_os
