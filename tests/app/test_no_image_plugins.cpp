#include "tests/support/asset_files.h"
#include "tests/support/fake_services.h"
#include "ui/about/frmacercade.h"
#include "ui/start/frminici.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

using quilovanta::testing::FakeServices;

namespace {

#ifdef Q_OS_WIN
// On Windows the program is linked with a static Qt and without its image-format
// plugins, and so is this test: a picture file cannot be decoded here at all.
bool canReadPictureFiles() {
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains("jpeg") || formats.contains("ico");
}
#else
// The image-format plugins (JPEG, ICO, GIF...) that this process has loaded, read from
// its memory map.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains("/imageformats/") && !plugins.contains(path))
            plugins.append(path);
    }
    return plugins;
}
#endif

} // namespace

class TestNoImagePlugins : public QObject {
    Q_OBJECT
private slots:
    void theWindowsShowTheirPicturesAndIconWithoutAnImagePlugin();
};

// The pictures and the icon are built into the program already decoded: the start
// window, which the program opens first, and the About window show their pictures and
// title-bar icons without loading an image-format plugin or decoding anything, which keeps
// start-up at a bare window's speed. (The game window's menu bar does load the plugins,
// for Qt's own icon of its overflow button.)
void TestNoImagePlugins::theWindowsShowTheirPicturesAndIconWithoutAnImagePlugin() {
#ifdef Q_OS_WIN
    QVERIFY(!canReadPictureFiles());
#else
    QVERIFY(QFile::exists(QStringLiteral("/proc/self/maps")));
#endif
    FakeServices fakes;
    frmInici start(fakes.services);
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QVERIFY(!start.windowIcon().isNull());
#ifndef Q_OS_WIN
    QCOMPARE(loadedImagePlugins(), QStringList());
#endif

    frmacercade about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.windowIcon().isNull());
#ifdef Q_OS_WIN
    // The check can tell: the program's own picture file cannot be read without a
    // plugin, yet the windows showed it.
    QVERIFY(QImage(assetFile(QStringLiteral("inici.jpg"))).isNull());
#else
    QCOMPARE(loadedImagePlugins(), QStringList());

    // The check can tell: reading a picture file the ordinary way loads a plugin.
    QVERIFY(!QImage(assetFile(QStringLiteral("inici.jpg"))).isNull());
    QVERIFY(!loadedImagePlugins().isEmpty());
#endif
}

QTEST_MAIN(TestNoImagePlugins)
#include "test_no_image_plugins.moc"
