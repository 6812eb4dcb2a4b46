#include "assets/assets.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace quilovanta::assets {

QIcon programIcon() {
    // The first image of each size: the icon engine would let the monochrome 32 x 32,
    // meant for monochrome displays, replace the coloured one.
    QIcon icon;
    QImageReader reader(programIconPath());
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (!image.isNull() && !icon.availableSizes().contains(image.size()))
            icon.addPixmap(QPixmap::fromImage(image));
    }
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
