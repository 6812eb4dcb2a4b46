#pragma once

#include <QString>

// The program's picture files in the source tree. The build decodes them into the
// program; the tests read them to check what the program shows against them.
inline QString assetFile(const QString& name) {
    return QStringLiteral(QUILOVANTA_ASSETS_DIR "/") + name;
}
