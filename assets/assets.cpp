#include "assets/assets.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QVariant>

namespace quilovanta::assets {

namespace {

// The first image of each size: the icon engine would let the monochrome 32 x 32,
// meant for monochrome displays, replace the coloured one.
QIcon readProgramIcon() {
    QIcon icon;
    QImageReader reader(programIconPath());
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (!image.isNull() && !icon.availableSizes().contains(image.size()))
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon programIcon() {
    // Every window shows the same icon: it is read once and kept by the application
    // object, which it then lives and dies with.
    constexpr const char* kKept = "quilovanta_programIcon";
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app)
        return readProgramIcon();
    const QVariant kept = app->property(kKept);
    if (kept.canConvert<QIcon>())
        return kept.value<QIcon>();
    const QIcon icon = readProgramIcon();
    app->setProperty(kKept, QVariant::fromValue(icon));
    return icon;
}

QString startPicturePath() {
    return QStringLiteral(":/quilovanta/inici.jpg");
}

QString aboutPicturePath() {
    return QStringLiteral(":/quilovanta/acercade.bmp");
}

QString programIconPath() {
    return QStringLiteral(":/quilovanta/quilovanta.ico");
}

} // namespace quilovanta::assets
