#pragma once

#include <QFontDatabase>
#include <QString>

// The family the windows' text is drawn in: "MS Sans Serif" where it is installed,
// Liberation Sans (which the set-up installs) everywhere else.
inline QString expectedWindowFontFamily() {
    const QString msSansSerif = QStringLiteral("MS Sans Serif");
    return QFontDatabase::hasFamily(msSansSerif) ? msSansSerif : QStringLiteral("Liberation Sans");
}
