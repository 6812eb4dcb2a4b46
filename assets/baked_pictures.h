#pragma once

#include <QImage>
#include <span>

// The program's pictures, decoded when the program is built (the baking is done by
// quilovanta_bake_pictures), so that showing them needs neither a file, nor an image
// plugin, nor any decoding.
namespace quilovanta::assets::baked {

// One image of a picture file, as Qt's reader gave it.
struct BakedImage {
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    std::span<const QRgb> colours; // the colour table of an indexed image, else empty
    const uchar* pixels;           // `height` rows of `bytesPerLine` bytes, 16-byte aligned
};

// Each file's images in the file's order.
std::span<const BakedImage> startPicture(); // inici.jpg
std::span<const BakedImage> aboutPicture(); // acercade.bmp
std::span<const BakedImage> programIcon();  // quilovanta.ico

// The image as a QImage that reads the baked pixels in place.
QImage imageOf(const BakedImage& baked);

} // namespace quilovanta::assets::baked
