#include "assets/assets.h"

#include "assets/baked_pictures.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QVariant>

namespace quilovanta::assets {

namespace baked {

QImage imageOf(const BakedImage& baked) {
    QImage image(baked.pixels, baked.width, baked.height, baked.bytesPerLine, baked.format);
    if (!baked.colours.empty())
        image.setColorTable(QList<QRgb>(baked.colours.begin(), baked.colours.end()));
    return image;
}

} // namespace baked

namespace {

// The first image of each size: the icon engine would let the monochrome 32 x 32,
// meant for monochrome displays, replace the coloured one.
QIcon makeProgramIcon() {
    QIcon icon;
    for (const baked::BakedImage& image : baked::programIcon()) {
        if (!icon.availableSizes().contains(QSize(image.width, image.height)))
            icon.addPixmap(QPixmap::fromImage(baked::imageOf(image)));
    }
    return icon;
}

QPixmap firstImage(std::span<const baked::BakedImage> images) {
    return images.empty() ? QPixmap() : QPixmap::fromImage(baked::imageOf(images.front()));
}

} // namespace

QIcon programIcon() {
    // Every window shows the same icon: it is made once and kept by the application
    // object, which it then lives and dies with.
    constexpr const char* kKept = "quilovanta_programIcon";
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app)
        return makeProgramIcon();
    const QVariant kept = app->property(kKept);
    if (kept.canConvert<QIcon>())
        return kept.value<QIcon>();
    const QIcon icon = makeProgramIcon();
    app->setProperty(kKept, QVariant::fromValue(icon));
    return icon;
}

QPixmap startPicture() {
    return firstImage(baked::startPicture());
}

QPixmap aboutPicture() {
    return firstImage(baked::aboutPicture());
}

} // namespace quilovanta::assets
