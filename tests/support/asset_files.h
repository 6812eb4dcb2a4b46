#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The program's picture files in the source tree. The build decodes them into the
// program; the tests read them to check what the program shows against them.
inline QString assetFile(const QString& name) {
    return QStringLiteral(QUILOVANTA_ASSETS_DIR "/") + name;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
