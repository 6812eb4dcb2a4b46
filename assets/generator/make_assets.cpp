// Draws the program's two pictures and its icon and writes them into a folder: the
// source tree's assets folder unless another one is given on the command line.
//
// Every shape is fixed and nothing depends on the clock, the screen or the installed
// fonts (no text is drawn), so each run writes the same bytes. The 16-colour bitmap
// and the icon are written byte by byte: Qt writes neither 4-bit BMPs nor ICO files.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#ifndef QUILOVANTA_ASSETS_DIR
#define QUILOVANTA_ASSETS_DIR "."
#endif

namespace {

// ---------------------------------------------------------------------------------
// The standard 16-colour palette, in the order Windows bitmaps use.

using Palette = std::vector<QRgb>;

enum Vga : int {
    kBlack,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGray,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kFuchsia,
    kAqua,
    kWhite
};

const Palette& vgaPalette() {
    static const Palette palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return palette;
}

const Palette& monochromePalette() {
    static const Palette palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return palette;
}

QColor vga(Vga index) {
    return QColor(vgaPalette()[index]);
}

int nearestIndex(QRgb colour, const Palette& palette) {
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]);
        const int dg = qGreen(colour) - qGreen(palette[i]);
        const int db = qBlue(colour) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------
// Little-endian byte writing and device-independent bitmap rows.

class Bytes {
public:
    void u8(int value) { data_.append(char(value & 0xff)); }
    void u16(int value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value) {
        u16(int(value & 0xffff));
        u16(int(value >> 16));
    }
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }
    void append(const QByteArray& bytes) { data_.append(bytes); }
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// Pixels as palette indices, row by row from the top.
struct IndexedPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index;

    int at(int x, int y) const { return index[std::size_t(y * width + x)]; }
};

int rowStride(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Rows bottom-up, most significant bits first, each padded with zeros to 4 bytes.
QByteArray packRows(int width, int height, int bitsPerPixel, auto valueAt) {
    const int stride = rowStride(width, bitsPerPixel);
    QByteArray rows(stride * height, '\0');
    for (int y = 0; y < height; ++y) {
        char* row = rows.data() + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitsPerPixel;
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = char(row[bit / 8] | (valueAt(x, y) << shift));
        }
    }
    return rows;
}

void writeInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, int imageBytes,
                     int colours) {
    constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots per inch
    out.u32(40);                                   // biSize
    out.i32(width);
    out.i32(height);
    out.u16(1); // biPlanes
    out.u16(bitsPerPixel);
    out.u32(0); // biCompression: BI_RGB, uncompressed
    out.u32(std::uint32_t(imageBytes));
    out.i32(kPixelsPerMetre);
    out.i32(kPixelsPerMetre);
    out.u32(std::uint32_t(colours)); // biClrUsed
    out.u32(0);                      // biClrImportant: all of them
}

void writePalette(Bytes& out, const Palette& palette) {
    for (const QRgb colour : palette) { // RGBQUAD: blue, green, red, reserved
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }
}

IndexedPixels quantise(const QImage& image, const Palette& palette) {
    IndexedPixels pixels{image.width(), image.height(), {}};
    pixels.index.reserve(std::size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.index.push_back(std::uint8_t(nearestIndex(image.pixel(x, y), palette)));
    return pixels;
}

QByteArray bmp4(const QImage& image) {
    const IndexedPixels pixels = quantise(image, vgaPalette());
    const QByteArray rows =
        packRows(pixels.width, pixels.height, 4, [&](int x, int y) { return pixels.at(x, y); });
    constexpr int kHeaders = 14 + 40 + 16 * 4;
    Bytes out;
    out.u8('B');
    out.u8('M');
    out.u32(std::uint32_t(kHeaders + rows.size())); // bfSize
    out.u32(0);                                     // bfReserved1, bfReserved2
    out.u32(kHeaders);                              // bfOffBits
    writeInfoHeader(out, pixels.width, pixels.height, 4, int(rows.size()), 16);
    writePalette(out, vgaPalette());
    out.append(rows);
    return out.data();
}

// One image of an icon: its colours, and where the desktop shows through.
struct IconImage {
    int bitsPerPixel = 0;
    const Palette* palette = nullptr;
    IndexedPixels pixels;
    std::vector<bool> transparent;
};

IconImage iconImage(const QImage& drawing, int bitsPerPixel, const Palette& palette) {
    IconImage icon{bitsPerPixel, &palette, quantise(drawing, palette), {}};
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            icon.transparent.push_back(qAlpha(drawing.pixel(x, y)) < 128);
    return icon;
}

// The DIB of one icon image: the header counts the colour bitmap and the mask, so its
// height is doubled.
QByteArray iconDib(const IconImage& icon) {
    const int w = icon.pixels.width;
    const int h = icon.pixels.height;
    // A transparent pixel is black in the colour bitmap and set in the mask.
    const QByteArray colour = packRows(w, h, icon.bitsPerPixel, [&](int x, int y) {
        return icon.transparent[std::size_t(y * w + x)] ? 0 : icon.pixels.at(x, y);
    });
    const QByteArray mask = packRows(
        w, h, 1, [&](int x, int y) { return icon.transparent[std::size_t(y * w + x)] ? 1 : 0; });
    Bytes out;
    writeInfoHeader(out, w, 2 * h, icon.bitsPerPixel, int(colour.size() + mask.size()), 0);
    writePalette(out, *icon.palette);
    out.append(colour);
    out.append(mask);
    return out.data();
}

QByteArray ico(std::span<const IconImage> images) {
    std::vector<QByteArray> dibs;
    for (const IconImage& image : images)
        dibs.push_back(iconDib(image));

    Bytes out;
    out.u16(0); // reserved
    out.u16(1); // an icon, not a cursor
    out.u16(int(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.u8(images[i].pixels.width);
        out.u8(images[i].pixels.height);
        out.u8(int(images[i].palette->size())); // bColorCount
        out.u8(0);                              // reserved
        out.u16(1);                             // planes
        out.u16(images[i].bitsPerPixel);
        out.u32(std::uint32_t(dibs[i].size()));
        out.u32(offset);
        offset += std::uint32_t(dibs[i].size());
    }
    for (const QByteArray& dib : dibs)
        out.append(dib);
    return out.data();
}

// ---------------------------------------------------------------------------------
// The spinning top, in coordinates whose origin is the tip and whose unit is the top's
// full height, so that tilting it is a rotation about the point it spins on.

struct TopShape {
    QPainterPath body;
    QPainterPath shade;     // the body's side away from the light
    QPainterPath band;      // a stripe round its widest part
    QPainterPath highlight; // where the light catches the shoulder
    QPainterPath spindle;
    QPainterPath tip;
};

TopShape topShape(qreal h) {
    TopShape top;
    QPainterPath& body = top.body;
    body.moveTo(-0.06 * h, -0.08 * h);
    body.cubicTo(-0.20 * h, -0.15 * h, -0.42 * h, -0.36 * h, -0.42 * h, -0.50 * h);
    body.cubicTo(-0.42 * h, -0.61 * h, -0.24 * h, -0.70 * h, 0.0, -0.70 * h);
    body.cubicTo(0.24 * h, -0.70 * h, 0.42 * h, -0.61 * h, 0.42 * h, -0.50 * h);
    body.cubicTo(0.42 * h, -0.36 * h, 0.20 * h, -0.15 * h, 0.06 * h, -0.08 * h);
    body.closeSubpath();

    QPainterPath lit;
    lit.addEllipse(QPointF(-0.12 * h, -0.50 * h), 0.38 * h, 0.40 * h);
    top.shade = body.subtracted(lit);

    QPainterPath stripe;
    stripe.addRect(QRectF(-h, -0.55 * h, 2 * h, 0.09 * h));
    top.band = body.intersected(stripe);

    top.highlight.addEllipse(QPointF(-0.20 * h, -0.615 * h), 0.09 * h, 0.035 * h);

    top.spindle.addRect(QRectF(-0.045 * h, -0.94 * h, 0.09 * h, 0.27 * h));
    top.spindle.addEllipse(QPointF(0, -0.95 * h), 0.065 * h, 0.05 * h);
    top.spindle.setFillRule(Qt::WindingFill);

    top.tip.moveTo(0, 0);
    top.tip.lineTo(-0.07 * h, -0.10 * h);
    top.tip.lineTo(0.07 * h, -0.10 * h);
    top.tip.closeSubpath();
    return top;
}

// A top in flat palette colours, for the 16-colour pictures.
struct FlatTopColours {
    QColor body, shade, band, highlight, spindle, outline;
};

void drawFlatTop(QPainter& p, QPointF tip, qreal h, qreal degrees, const FlatTopColours& c) {
    const TopShape top = topShape(h);
    p.save();
    p.translate(tip);
    p.rotate(degrees);
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.spindle);
    p.drawPath(top.tip);
    p.drawPath(top.spindle);
    p.setBrush(c.body);
    p.drawPath(top.body);
    p.setPen(Qt::NoPen);
    p.setBrush(c.shade);
    p.drawPath(top.shade);
    p.setBrush(c.band);
    p.drawPath(top.band);
    p.setBrush(c.highlight);
    p.drawPath(top.highlight);
    p.setPen(QPen(c.outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top.body);
    p.restore();
}

// ---------------------------------------------------------------------------------
// The About picture: three rows of six red tops on a dark blue floor with a lighter grid.

QImage aboutPicture() {
    constexpr int kWidth = 393;
    constexpr int kHeight = 182;
    constexpr int kColumns = 6;
    constexpr int kRows = 3;
    // Each top leans its own way, by a fixed number of degrees.
    constexpr std::array<int, kColumns* kRows> kTilt = {6,  -14, -4, 15,  -9,  3,   //
                                                        10, -6,  13, -16, 5,   -11, //
                                                        -3, 16,  -8, 8,   -13, 12};

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(vga(kNavy));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false); // flat colours only

    p.setPen(vga(kBlue));
    for (int x = 8; x < kWidth; x += 16)
        p.drawLine(x, 0, x, kHeight - 1);
    for (int y = 12; y < kHeight; y += 16)
        p.drawLine(0, y, kWidth - 1, y);

    const FlatTopColours colours{vga(kRed),   vga(kMaroon), vga(kWhite),
                                 vga(kWhite), vga(kSilver), vga(kBlack)};
    const qreal cellWidth = qreal(kWidth) / kColumns;
    const qreal cellHeight = qreal(kHeight) / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QPointF tip((column + 0.5) * cellWidth, (row + 1) * cellHeight - 4);
            p.setPen(Qt::NoPen);
            p.setBrush(vga(kBlack)); // the shadow it casts on the floor
            p.drawEllipse(tip + QPointF(3, 0), 11, 2);
            drawFlatTop(p, tip, 50, kTilt[std::size_t(row * kColumns + column)], colours);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------
// The icon: one red top, leaning a little.

QImage iconDrawing(int size, bool monochrome) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal h = size - 1.5;
    const QPointF tip(size / 2.0 - 0.5, size - 1);
    constexpr qreal kTilt = 5;
    if (monochrome) {
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        drawFlatTop(p, tip, h, kTilt, {white, white, black, white, white, black});
    } else {
        const bool small = size < 24; // too few pixels for the stripe and the gleam
        drawFlatTop(p, tip, h, kTilt,
                    {vga(kRed), vga(kMaroon), small ? vga(kRed) : vga(kWhite),
                     small ? vga(kRed) : vga(kWhite), vga(kSilver), vga(kBlack)});
    }
    return image;
}

// ---------------------------------------------------------------------------------
// The start picture: the four hidden boxes of the code over a spinning top, with the
// digits it throws off. Its top 181 rows are the ones that show.

// Seven-segment digits, as on a calculator: which of a..g each digit lights.
constexpr std::array<std::uint8_t, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                    0x6d, 0x7d, 0x07, 0x7f, 0x6f};

QPolygonF segment(QPointF from, QPointF to, qreal thickness) {
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    const qreal half = thickness / 2;
    return QPolygonF({from, from + along * half + across * half, to - along * half + across * half,
                      to, to - along * half - across * half, from + along * half - across * half});
}

// Unlit segments show faintly unless `unlit` is false.
void drawDigit(QPainter& p, const QRectF& box, int digit, const QColor& colour, bool unlit = true) {
    const qreal t = box.width() * 0.22;
    const qreal l = box.left(), r = box.right(), top = box.top(), b = box.bottom();
    const qreal m = box.center().y();
    const qreal g = t * 0.15; // the gap between neighbouring segments
    const std::array<QPolygonF, 7> segments = {
        segment({l + g, top}, {r - g, top}, t), segment({r, top + g}, {r, m - g}, t),
        segment({r, m + g}, {r, b - g}, t),     segment({l + g, b}, {r - g, b}, t),
        segment({l, m + g}, {l, b - g}, t),     segment({l, top + g}, {l, m - g}, t),
        segment({l + g, m}, {r - g, m}, t)};
    p.save();
    QTransform slant;
    slant.translate(box.center().x(), m);
    slant.shear(-0.12, 0);
    slant.translate(-box.center().x(), -m);
    p.setTransform(slant, true);
    p.setPen(Qt::NoPen);
    QColor faint = colour;
    faint.setAlpha(24);
    for (int i = 0; i < 7; ++i) {
        const bool lit = (kSegments[std::size_t(digit)] >> i) & 1;
        if (!lit && !unlit)
            continue;
        p.setBrush(lit ? colour : faint);
        p.drawPolygon(segments[std::size_t(i)]);
    }
    p.restore();
}

// A digit with a soft glow, as if lit from inside.
void drawGlowingDigit(QPainter& p, const QRectF& box, int digit, const QColor& colour) {
    QColor glow = colour;
    glow.setAlpha(40);
    for (const qreal grow : {2.5, 1.2})
        drawDigit(p, box.adjusted(-grow, -grow, grow, grow), digit, glow, false);
    drawDigit(p, box, digit, colour);
}

void drawQuestionMark(QPainter& p, QPointF centre, qreal size, const QColor& colour) {
    QPainterPath hook;
    hook.moveTo(centre + QPointF(-0.42, -0.38) * size);
    hook.cubicTo(centre + QPointF(-0.42, -0.95) * size, centre + QPointF(0.46, -0.95) * size,
                 centre + QPointF(0.46, -0.42) * size);
    hook.cubicTo(centre + QPointF(0.46, -0.05) * size, centre + QPointF(0.0, -0.05) * size,
                 centre + QPointF(0.0, 0.30) * size);
    p.setPen(QPen(colour, size * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre + QPointF(0.0, 0.66) * size, size * 0.14, size * 0.14);
}

// One of the four boxes that hide the code: a sunken well holding a question mark.
void drawCodeBox(QPainter& p, const QRectF& box) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(box.translated(1.5, 2), 5, 5);
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, QColor(215, 222, 240));
    face.setColorAt(1, QColor(120, 132, 170));
    p.setBrush(face);
    p.drawRoundedRect(box, 5, 5);
    const QRectF well = box.adjusted(3, 3, -3, -3);
    QLinearGradient inside(well.topLeft(), well.bottomLeft());
    inside.setColorAt(0, QColor(8, 10, 30));
    inside.setColorAt(1, QColor(30, 38, 80));
    p.setBrush(inside);
    p.drawRoundedRect(well, 3, 3);
    drawQuestionMark(p, well.center() + QPointF(0, -1.5), well.height() * 0.36,
                     QColor(255, 196, 40));
}

void drawShinyTop(QPainter& p, QPointF tip, qreal h, qreal degrees) {
    const TopShape top = topShape(h);
    p.save();
    p.translate(tip);
    p.rotate(degrees);

    const QColor outline(50, 4, 10);
    p.setPen(QPen(outline, 1.2));
    QLinearGradient metal(-0.07 * h, 0, 0.07 * h, 0);
    metal.setColorAt(0, QColor(235, 238, 245));
    metal.setColorAt(1, QColor(110, 115, 130));
    p.setBrush(metal);
    p.drawPath(top.tip);
    p.drawPath(top.spindle);

    QLinearGradient red(-0.42 * h, -0.6 * h, 0.42 * h, -0.3 * h);
    red.setColorAt(0, QColor(255, 120, 100));
    red.setColorAt(0.45, QColor(225, 28, 36));
    red.setColorAt(1, QColor(110, 6, 16));
    p.setBrush(red);
    p.drawPath(top.body);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 0, 10, 90));
    p.drawPath(top.shade);
    QLinearGradient gold(-0.42 * h, 0, 0.42 * h, 0);
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.5, QColor(255, 200, 50));
    gold.setColorAt(1, QColor(150, 100, 10));
    p.setBrush(gold);
    p.drawPath(top.band);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawPath(top.highlight);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top.body);
    p.restore();
}

// White streaks round the top's widest part: it is spinning.
void drawSpin(QPainter& p, QPointF centre, qreal radius) {
    for (int i = 0; i < 3; ++i) {
        const qreal rx = radius + 7 + 6 * i;
        const qreal ry = rx * 0.28;
        const QRectF oval(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        p.setPen(
            QPen(QColor(200, 225, 255, 150 - 40 * i), 1.6 - 0.3 * i, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(oval, (200 + 12 * i) * 16, 110 * 16);
        p.drawArc(oval, (15 - 10 * i) * 16, 60 * 16);
    }
}

QImage startPicture() {
    constexpr int kWidth = 173;
    constexpr int kHeight = 218;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dots per inch, whatever the screen
    image.setDotsPerMeterY(3780);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(10, 16, 48));
    sky.setColorAt(0.75, QColor(28, 22, 78));
    sky.setColorAt(1, QColor(12, 8, 30));
    p.fillRect(image.rect(), sky);

    QRadialGradient glow(QPointF(86, 118), 85);
    glow.setColorAt(0, QColor(80, 120, 255, 120));
    glow.setColorAt(1, QColor(80, 120, 255, 0));
    p.fillRect(image.rect(), glow);

    p.setPen(QPen(QColor(110, 150, 255, 38), 1));
    for (int x = 6; x < kWidth; x += 14)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kHeight));
    for (int y = 6; y < kHeight; y += 14)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));

    for (int i = 0; i < 4; ++i)
        drawCodeBox(p, QRectF(10 + 40 * i, 9, 34, 40));

    // The floor the top spins on, and its shadow.
    QRadialGradient shadow(QPointF(92, 170), 34);
    shadow.setColorAt(0, QColor(0, 0, 0, 150));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(92, 170);
    p.scale(1, 0.22);
    p.translate(-92, -170);
    p.fillRect(QRectF(50, 120, 84, 100), shadow);
    p.restore();

    const QColor green(90, 255, 150);
    const QColor cyan(90, 220, 255);
    drawGlowingDigit(p, QRectF(13, 70, 13, 24), 4, green);
    drawGlowingDigit(p, QRectF(146, 64, 13, 24), 7, cyan);
    drawGlowingDigit(p, QRectF(17, 128, 11, 20), 1, cyan);
    drawGlowingDigit(p, QRectF(148, 132, 11, 20), 9, green);

    constexpr qreal kTopHeight = 112;
    const QPointF tip(90, 170);
    drawShinyTop(p, tip, kTopHeight, 9);
    // The widest part of the tilted top, where the streaks go round.
    const QPointF waist =
        QTransform().translate(tip.x(), tip.y()).rotate(9).map(QPointF(0, -0.5 * kTopHeight));
    drawSpin(p, waist, 0.42 * kTopHeight);

    // Below the box's edge: the pegs of a scored row, cut off on screen.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(i < 2 ? QColor(230, 40, 40) : QColor(240, 240, 240));
        p.drawEllipse(QPointF(58 + 19 * i, 198), 6, 6);
    }
    return image;
}

// ---------------------------------------------------------------------------------

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeJpeg(const QString& path, const QImage& image) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the offscreen platform serves wherever there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : QStringLiteral(QUILOVANTA_ASSETS_DIR));

    const std::array<IconImage, 3> icon = {
        iconImage(iconDrawing(32, false), 4, vgaPalette()),
        iconImage(iconDrawing(16, false), 4, vgaPalette()),
        iconImage(iconDrawing(32, true), 1, monochromePalette())};

    const bool ok = writeJpeg(out.filePath(QStringLiteral("inici.jpg")), startPicture()) &&
                    writeFile(out.filePath(QStringLiteral("acercade.bmp")), bmp4(aboutPicture())) &&
                    writeFile(out.filePath(QStringLiteral("quilovanta.ico")), ico(icon));
    if (ok)
        std::printf("make_assets: wrote the pictures and the icon to %s\n",
                    qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
