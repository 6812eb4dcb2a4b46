#include "assets/assets.h"
#include "assets/baked_pictures.h"
#include "tests/support/asset_files.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <array>
#include <span>

Q_DECLARE_METATYPE(std::span<const quilovanta::assets::baked::BakedImage>)

namespace {

// Little-endian fields of the Windows bitmap and icon headers.
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint32 i32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint8 u8(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at));
}

// The standard 16 colours in the Windows order, as 0xRRGGBB.
constexpr std::array<quint32, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

// RGBQUAD entries read back as 0xRRGGBB.
quint32 paletteEntry(const QByteArray& bytes, qsizetype table, int index) {
    const qsizetype at = table + 4 * index;
    return quint32(u8(bytes, at + 2)) << 16 | quint32(u8(bytes, at + 1)) << 8 | u8(bytes, at);
}

constexpr qsizetype kFileHeader = 14;
constexpr qsizetype kInfoHeader = 40;

} // namespace

class TestAssets : public QObject {
    Q_OBJECT
private slots:
    void theStartPictureIsAJpegOf173By218Pixels();
    void theAboutPictureIsAnUncompressedBottomUp4BitBitmapOf393By182();
    void theAboutPictureUsesTheStandard16ColourPalette();
    void theAboutPictureShowsRedTopsOnADarkBlueGrid();
    void anIconImageHasItsSizeAndColourDepth_data();
    void anIconImageHasItsSizeAndColourDepth();
    void qtReadsAllThreeIconImages();
    void theProgramIconOffersColouredImagesAt16And32Pixels();
    void theProgramCarriesEachPictureFileAsQtReadsIt_data();
    void theProgramCarriesEachPictureFileAsQtReadsIt();
};

void TestAssets::theStartPictureIsAJpegOf173By218Pixels() {
    // The start window's picture is a JPEG of 173 x 218 pixels.
    QImageReader reader(assetFile(QStringLiteral("inici.jpg")));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(173, 218));
    QCOMPARE(reader.read().size(), QSize(173, 218));
}

void TestAssets::theAboutPictureIsAnUncompressedBottomUp4BitBitmapOf393By182() {
    // The About picture is a BMP of 393 x 182 at 4 bits per pixel, BI_RGB, rows
    // bottom-up and padded to 4 bytes.
    const QByteArray bmp = fileBytes(assetFile(QStringLiteral("acercade.bmp")));
    QVERIFY(bmp.size() > kFileHeader + kInfoHeader + 16 * 4);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(qsizetype(u32(bmp, 2)), bmp.size());
    const qsizetype pixels = u32(bmp, 10);
    QCOMPARE(pixels, kFileHeader + kInfoHeader + 16 * 4);
    QCOMPARE(u32(bmp, 14), 40u);
    QCOMPARE(i32(bmp, 18), 393);
    QCOMPARE(i32(bmp, 22), 182); // positive: bottom-up
    QCOMPARE(u16(bmp, 26), quint16(1));
    QCOMPARE(u16(bmp, 28), quint16(4));
    QCOMPARE(u32(bmp, 30), 0u);
    constexpr int kStride = (393 * 4 + 31) / 32 * 4;
    QCOMPARE(bmp.size() - pixels, qsizetype(kStride * 182));
}

void TestAssets::theAboutPictureUsesTheStandard16ColourPalette() {
    // Its colour table holds the 16 standard colours, in their standard order.
    const QByteArray bmp = fileBytes(assetFile(QStringLiteral("acercade.bmp")));
    QVERIFY(bmp.size() > kFileHeader + kInfoHeader + 16 * 4);
    QVERIFY(u32(bmp, 46) == 0 || u32(bmp, 46) == 16); // biClrUsed: all 16
    for (int i = 0; i < 16; ++i)
        QCOMPARE(paletteEntry(bmp, kFileHeader + kInfoHeader, i), kStandardPalette[i]);
}

void TestAssets::theAboutPictureShowsRedTopsOnADarkBlueGrid() {
    // Qt reads the bitmap at its size; its commonest colour is the dark blue floor, and
    // the red of the tops and the blue of the grid are there too.
    const QImage image(assetFile(QStringLiteral("acercade.bmp")));
    QCOMPARE(image.size(), QSize(393, 182));
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y) | 0xff000000];
    const auto commonest = std::max_element(count.cbegin(), count.cend());
    QCOMPARE(commonest.key(), qRgb(0, 0, 128));
    QVERIFY(count.value(qRgb(255, 0, 0)) > 18 * 200);
    QVERIFY(count.value(qRgb(0, 0, 255)) > 1000);
}

void TestAssets::anIconImageHasItsSizeAndColourDepth_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("32 x 32, 16 colours") << 0 << 32 << 4;
    QTest::newRow("16 x 16, 16 colours") << 1 << 16 << 4;
    QTest::newRow("32 x 32, monochrome") << 2 << 32 << 1;
}

void TestAssets::anIconImageHasItsSizeAndColourDepth() {
    // The icon file lists three images, and each one's directory entry and bitmap
    // header agree on its size and depth (the header's height counts the mask too).
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bitsPerPixel);
    const QByteArray ico = fileBytes(assetFile(QStringLiteral("quilovanta.ico")));
    QVERIFY(ico.size() >= 6 + 3 * 16);
    QCOMPARE(u16(ico, 0), quint16(0));
    QCOMPARE(u16(ico, 2), quint16(1)); // an icon
    QCOMPARE(u16(ico, 4), quint16(3));

    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(int(u8(ico, entry)), size);
    QCOMPARE(int(u8(ico, entry + 1)), size);
    QCOMPARE(int(u8(ico, entry + 2)), 1 << bitsPerPixel);
    QCOMPARE(int(u16(ico, entry + 6)), bitsPerPixel);
    const qsizetype dib = u32(ico, entry + 12);
    const qsizetype dibSize = u32(ico, entry + 8);
    QVERIFY(dib + dibSize <= ico.size());

    QCOMPARE(u32(ico, dib), 40u);
    QCOMPARE(i32(ico, dib + 4), size);
    QCOMPARE(i32(ico, dib + 8), 2 * size);
    QCOMPARE(int(u16(ico, dib + 14)), bitsPerPixel);
    QCOMPARE(u32(ico, dib + 16), 0u);
    const auto stride = [](int width, int bits) { return (width * bits + 31) / 32 * 4; };
    const qsizetype expected = 40 + 4 * (qsizetype(1) << bitsPerPixel) +
                               size * stride(size, bitsPerPixel) + size * stride(size, 1);
    QCOMPARE(dibSize, expected);
}

void TestAssets::qtReadsAllThreeIconImages() {
    // Qt's icon reader finds the three images at their sizes.
    QImageReader reader(assetFile(QStringLiteral("quilovanta.ico")));
    QCOMPARE(reader.imageCount(), 3);
    const std::array<int, 3> sizes = {32, 16, 32};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(sizes[std::size_t(i)], sizes[std::size_t(i)]));
        QVERIFY(image.hasAlphaChannel()); // the mask lets the title bar show through
    }
}

void TestAssets::theProgramIconOffersColouredImagesAt16And32Pixels() {
    // The title bars get both sizes in colour: the monochrome image does not stand in
    // for the coloured one of its size.
    const QIcon icon = quilovanta::assets::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    for (const int size : {16, 32}) {
        const QImage image = icon.pixmap(size, size).toImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x)
                red = qAlpha(image.pixel(x, y)) == 255 && image.pixel(x, y) == qRgb(255, 0, 0);
        QVERIFY2(red, qPrintable(QString::number(size)));
    }
}

void TestAssets::theProgramCarriesEachPictureFileAsQtReadsIt_data() {
    using Images = std::span<const quilovanta::assets::baked::BakedImage>;
    QTest::addColumn<QString>("file");
    QTest::addColumn<Images>("baked");
    QTest::newRow("start picture")
        << QStringLiteral("inici.jpg") << quilovanta::assets::baked::startPicture();
    QTest::newRow("About picture")
        << QStringLiteral("acercade.bmp") << quilovanta::assets::baked::aboutPicture();
    QTest::newRow("icon") << QStringLiteral("quilovanta.ico")
                          << quilovanta::assets::baked::programIcon();
}

void TestAssets::theProgramCarriesEachPictureFileAsQtReadsIt() {
    // The pictures built into the program are their files' images, every one, in order,
    // in the format, colours and pixels that Qt's reader gives: the program shows what
    // reading the files would show.
    QFETCH(QString, file);
    QFETCH(std::span<const quilovanta::assets::baked::BakedImage>, baked);
    QImageReader reader(assetFile(file));
    const int count = std::max(reader.imageCount(), 1);
    QCOMPARE(qsizetype(baked.size()), qsizetype(count));
    for (int i = 0; i < count; ++i) {
        QVERIFY(i == 0 || reader.jumpToImage(i));
        const QImage expected = reader.read();
        QVERIFY(!expected.isNull());
        const QImage carried = quilovanta::assets::baked::imageOf(baked[std::size_t(i)]);
        QCOMPARE(carried.format(), expected.format());
        QCOMPARE(carried.colorTable(), expected.colorTable());
        QCOMPARE(carried, expected);
    }
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
