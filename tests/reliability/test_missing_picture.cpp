#include "assets/assets.h"
#include "ui/platform/picturebox.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using quilovanta::PictureBox;

namespace {

// Writes `contents` to `name` in `folder` and gives the file's path.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return path;
}

QByteArray startPictureBytes() {
    QFile file(quilovanta::assets::startPicturePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether every pixel inside the frame has one colour: nothing was drawn there.
bool insideIsBlank(PictureBox& box) {
    const QImage image = box.grab().toImage();
    const QRect inside = box.contentsRect();
    const QRgb first = image.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

class TestMissingPicture : public QObject {
    Q_OBJECT
private slots:
    void aPictureThatCannotBeReadLeavesTheBoxEmptyInAnOpenWindow_data();
    void aPictureThatCannotBeReadLeavesTheBoxEmptyInAnOpenWindow();
    void theSamePlaceShowsAPictureThatCanBeRead();
};

// A missing, empty, foreign or damaged picture file leaves the box empty; its window opens.
void TestMissingPicture::aPictureThatCannotBeReadLeavesTheBoxEmptyInAnOpenWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("empty file") << QStringLiteral("empty");
    QTest::newRow("text, not a picture") << QStringLiteral("text");
    QTest::newRow("damaged JPEG: the first 200 bytes") << QStringLiteral("truncated");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestMissingPicture::aPictureThatCannotBeReadLeavesTheBoxEmptyInAnOpenWindow() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    if (kind == QLatin1String("missing"))
        path = folder.filePath(QStringLiteral("inici.jpg"));
    else if (kind == QLatin1String("empty"))
        path = writeFile(folder, QStringLiteral("inici.jpg"), QByteArray());
    else if (kind == QLatin1String("text"))
        path = writeFile(folder, QStringLiteral("inici.jpg"), "not a picture\n");
    else if (kind == QLatin1String("truncated"))
        path = writeFile(folder, QStringLiteral("inici.jpg"), startPictureBytes().left(200));
    else
        path = folder.path();
    QVERIFY(!path.isEmpty());

    QWidget window;
    window.resize(300, 300);
    auto* const box = new PictureBox(&window);
    box->setGeometry(16, 16, 177, 222);
    box->loadPicture(path);
    window.show();

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(box->isVisible());
    QVERIFY(box->picture().isNull());
    QVERIFY(insideIsBlank(*box));
}

// The check above can tell: the program's own start picture is drawn into the same box.
void TestMissingPicture::theSamePlaceShowsAPictureThatCanBeRead() {
    QWidget window;
    window.resize(300, 300);
    auto* const box = new PictureBox(&window);
    box->setGeometry(16, 16, 177, 222);
    box->loadPicture(quilovanta::assets::startPicturePath());
    window.show();

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!box->picture().isNull());
    QVERIFY(!insideIsBlank(*box));
}

QTEST_MAIN(TestMissingPicture)
#include "test_missing_picture.moc"
