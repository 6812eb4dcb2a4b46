#include "behaviour/application.h"
#include "tests/support/asset_files.h"
#include "tests/support/twips_rect.h"
#include "ui/about/frmacercade.h"
#include "ui/forms/qt_text.h"
#include "ui/forms/windows.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

class TestFrmAcercaDe : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theCaptionIsAcercaDeFollowedByTheApplicationTitle();
    void aLabelShowsItsExactTextInBlack_data();
    void aLabelShowsItsExactTextInBlack();
    void aControlSitsAtItsDesignPlace_data();
    void aControlSitsAtItsDesignPlace();
    void theWindowIsAFixedDialogWithOnlyACloseButton();
    void theFocusStartsOnAceptarTheDefaultButton();
    void everyWayOfClosingClosesIt_data();
    void everyWayOfClosingClosesIt();
    void thePictureShowsTheBitmapsTopLeftUnscaled();
    void aGreyOnePixelLineRunsAcrossAboveTheButton();

private:
    template <class Control> Control* control(const char* name) const {
        return window_->findChild<Control*>(QLatin1String(name));
    }

    QPointer<frmacercade> window_;
};

void TestFrmAcercaDe::init() {
    window_ = quilovanta::showOwnWindow<frmacercade>();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TestFrmAcercaDe::cleanup() {
    quilovanta::destroyOpenWindows();
}

void TestFrmAcercaDe::theCaptionIsAcercaDeFollowedByTheApplicationTitle() {
    // "Acerca de " and the application title, with no blank added between them.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Acerca de QUILOV~1"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Acerca de ") +
                 quilovanta::toQt(quilovanta::behaviour::kApplicationTitle));
    QVERIFY(!window_->windowIcon().isNull());
}

void TestFrmAcercaDe::aLabelShowsItsExactTextInBlack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("lblTitle") << "lblTitle"
                              << "QUILOV~1" << false;
    QTest::newRow("lblDescription")
        << "lblDescription"
        << "Intenta adivinar amb el nombre d'intents que tu volguis el numero,generat "
           "aleatoriament, que amagen les 4 caselles de dalt."
        << true;
    QTest::newRow("lblDisclaimer")
        << "lblDisclaimer" << QStringLiteral("Advertencia:  Pot crear adicció") << false;
}

void TestFrmAcercaDe::aLabelShowsItsExactTextInBlack() {
    // Each label keeps its text character for character, blanks included, in black;
    // only the description wraps, and it fits its height when wrapped.
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    const auto* label = window_->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label->wordWrap(), wraps);
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QVERIFY(label->heightForWidth(label->width()) <= label->height() ||
            label->sizeHint().height() <= label->height());
}

void TestFrmAcercaDe::aControlSitsAtItsDesignPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Picture1") << "Picture1" << twipsRect(240, 240, 1095, 975);
    QTest::newRow("cmdOK") << "cmdOK" << twipsRect(4320, 1920, 1245, 345);
    QTest::newRow("lblDescription") << "lblDescription" << twipsRect(1680, 840, 3885, 810);
    QTest::newRow("lblTitle") << "lblTitle" << twipsRect(1560, 240, 3885, 480);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << twipsRect(240, 1920, 3390, 345);
}

void TestFrmAcercaDe::aControlSitsAtItsDesignPlace() {
    // Each control's left, top, width and height are its design twips over 15.
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const auto* widget = window_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
}

void TestFrmAcercaDe::theWindowIsAFixedDialogWithOnlyACloseButton() {
    // 5730 x 2445 twips that cannot be resized; no minimise or maximise button, a
    // close button, and a dialog, which keeps it out of the task bar.
    const QSize size(382, 163);
    QCOMPARE(window_->size(), size);
    QCOMPARE(window_->minimumSize(), size);
    QCOMPARE(window_->maximumSize(), size);
    QCOMPARE(window_->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->isModal());
    window_->resize(500, 300);
    QCOMPARE(window_->size(), size);
}

void TestFrmAcercaDe::theFocusStartsOnAceptarTheDefaultButton() {
    // Labels never hold the focus: it is on "Aceptar", which Enter clicks.
    auto* ok = control<QPushButton>("cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("Aceptar"));
    QVERIFY(ok->isDefault());
    QCOMPARE(QApplication::focusWidget(), ok);
}

void TestFrmAcercaDe::everyWayOfClosingClosesIt_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"Enter", "keypad Enter", "Esc", "Esc on the picture",
                            "mouse click on Aceptar", "title bar"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestFrmAcercaDe::everyWayOfClosingClosesIt() {
    // "Aceptar", Enter, Esc (wherever the focus is) and the title bar's close button
    // each close and discard the window.
    QFETCH(QString, how);
    auto* ok = control<QPushButton>("cmdOK");
    if (how == QLatin1String("Enter")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (how == QLatin1String("keypad Enter")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == QLatin1String("Esc")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == QLatin1String("Esc on the picture")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Picture1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == QLatin1String("mouse click on Aceptar")) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        QVERIFY(window_->windowHandle()->close()); // as the title bar's close button does
    }
    QTRY_VERIFY(window_.isNull());
}

void TestFrmAcercaDe::thePictureShowsTheBitmapsTopLeftUnscaled() {
    // Inside its border the box shows the bitmap's top-left corner pixel for pixel.
    auto* box = control<QFrame>("Picture1");
    const QRect inside = box->contentsRect();
    QCOMPARE(inside, QRect(2, 2, 69, 61));
    const QImage picture =
        QImage(assetFile(QStringLiteral("acercade.bmp"))).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(393, 182));
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(inside), picture.copy(0, 0, inside.width(), inside.height()));
}

void TestFrmAcercaDe::aGreyOnePixelLineRunsAcrossAboveTheButton() {
    // Line1(1) runs from (120, 1680) to (5070, 1680) twips: grey, one pixel thick.
    const QImage shown = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb grey = qRgb(128, 128, 128);
    for (const int x : {8, 100, 337})
        QCOMPARE(shown.pixel(x, 112), grey);
    QVERIFY(shown.pixel(100, 111) != grey);
    QVERIFY(shown.pixel(100, 113) != grey);
    QVERIFY(shown.pixel(7, 112) != grey);
    QVERIFY(shown.pixel(338, 112) != grey);
}

QTEST_MAIN(TestFrmAcercaDe)
#include "test_frmacercade.moc"
