#include "assets/assets.h"
#include "ui/forms/picturebox.h"

#include <QImage>
#include <QtTest>

using quilovanta::PictureBox;

namespace {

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
    void aBoxWithoutAPictureShowsOnlyItsFrame();
};

// A box with no picture draws its frame and nothing inside it, and its window opens; the
// same box with the start picture does draw inside, so the check can tell.
void TestMissingPicture::aBoxWithoutAPictureShowsOnlyItsFrame() {
    QWidget window;
    window.resize(400, 300);
    auto* const empty = new PictureBox(&window);
    empty->setGeometry(16, 16, 177, 222);
    auto* const full = new PictureBox(&window);
    full->setGeometry(200, 16, 177, 222);
    full->setPicture(quilovanta::assets::startPicture());
    window.show();

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(empty->isVisible());
    QVERIFY(empty->picture().isNull());
    QVERIFY(insideIsBlank(*empty));
    QVERIFY(!full->picture().isNull());
    QVERIFY(!insideIsBlank(*full));
}

QTEST_MAIN(TestMissingPicture)
#include "test_missing_picture.moc"
