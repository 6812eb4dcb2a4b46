#include "tests/support/asset_files.h"
#include "tests/support/fake_services.h"
#include "tests/support/twips_rect.h"
#include "tests/support/window_font.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"
#include "ui/start/frminici.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

// The game windows open now, as the player would see them.
QList<FrmJoc*> openGameWindows() {
    QList<FrmJoc*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* game = qobject_cast<FrmJoc*>(widget); game && game->isVisible())
            windows << game;
    return windows;
}

} // namespace

class TestFrmInici : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theTitleBarShowsTheCaptionTheIconAndNoMaximiseButton();
    void theClientAreaIs357By304AndResizingMovesNothing();
    void aControlSitsAtItsDesignPlace_data();
    void aControlSitsAtItsDesignPlace();
    void theTitleIsUnderlinedBold13AndAHalfPointAndTheRestUseTheWindowFont();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void theFocusStartsOnEntrarAndTabVisitsSortirThenThePicture();
    void enteringByKeyboardOpensTheGameWindowInPlaceOfThisOne_data();
    void enteringByKeyboardOpensTheGameWindowInPlaceOfThisOne();
    void sortirEndsTheProgramAndOpensNothing_data();
    void sortirEndsTheProgramAndOpensNothing();
    void closingFromTheTitleBarJustClosesIt();
    void thePictureShowsUnscaledFromTheInnerTopLeftCornerCutBelow();
    void buttonsAndPictureHaveCatalanNamesAndLabelsTheirText();

private:
    template <class Control> Control* control(const char* name) const {
        return window_->findChild<Control*>(QLatin1String(name));
    }

    std::unique_ptr<quilovanta::testing::FakeServices> fakes_;
    QPointer<frmInici> window_;
};

void TestFrmInici::init() {
    fakes_ = std::make_unique<quilovanta::testing::FakeServices>();
    window_ = quilovanta::showOwnWindow<frmInici>(fakes_->services);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TestFrmInici::cleanup() {
    quilovanta::destroyOpenWindows();
    fakes_.reset();
}

void TestFrmInici::theTitleBarShowsTheCaptionTheIconAndNoMaximiseButton() {
    // Caption "Inici del QuilovAnta", the program's icon, minimise and close buttons
    // but no maximise button.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Inici del QuilovAnta"));
    QVERIFY(!window_->windowIcon().isNull());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void TestFrmInici::theClientAreaIs357By304AndResizingMovesNothing() {
    // 5355 x 4560 twips; the window is sizable and its controls keep their places.
    QCOMPARE(window_->size(), QSize(357, 304));
    QVERIFY(window_->minimumSize() != window_->maximumSize());
    auto* sortir = control<QPushButton>("CmdSortir");
    const QRect before = sortir->geometry();
    window_->resize(500, 400);
    QTRY_COMPARE(window_->size(), QSize(500, 400));
    QCOMPARE(sortir->geometry(), before);
}

void TestFrmInici::aControlSitsAtItsDesignPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Label1") << "Label1" << twipsRect(3480, 360, 1695, 495);
    QTest::newRow("CmdEntrar") << "CmdEntrar" << twipsRect(3600, 1560, 1575, 495);
    QTest::newRow("CmdSortir") << "CmdSortir" << twipsRect(3600, 2400, 1575, 495);
    QTest::newRow("Label2") << "Label2" << twipsRect(480, 3480, 2055, 255);
    QTest::newRow("Label3") << "Label3" << twipsRect(360, 3960, 2055, 255);
    QTest::newRow("Picture1") << "Picture1" << twipsRect(240, 240, 2655, 2775);
}

void TestFrmInici::aControlSitsAtItsDesignPlace() {
    // Each control's left, top, width and height are its design twips over 15.
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const auto* widget = window_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
}

void TestFrmInici::theTitleIsUnderlinedBold13AndAHalfPointAndTheRestUseTheWindowFont() {
    // Label1 reads "Quilovanta" in 13.5 pt bold underlined; the window font is
    // 8.25 pt regular and the buttons take it. "MS Sans Serif" is asked for; where it is
    // missing, Liberation Sans draws the text.
    const auto* title = control<QLabel>("Label1");
    QCOMPARE(title->text(), QStringLiteral("Quilovanta"));
    QCOMPARE(title->font().pointSizeF(), 13.5);
    QVERIFY(title->font().bold());
    QVERIFY(title->font().underline());
    QCOMPARE(window_->font().pointSizeF(), 8.25);
    QVERIFY(!window_->font().bold());
    QCOMPARE(control<QPushButton>("CmdEntrar")->font(), window_->font());
    QCOMPARE(control<QLabel>("Label2")->font(), window_->font());
    QCOMPARE(window_->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(title->font()).family(), expectedWindowFontFamily());
    QCOMPARE(QFontInfo(window_->font()).family(), expectedWindowFontFamily());
}

void TestFrmInici::everyCaptionFitsItsControl_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "CmdEntrar", "CmdSortir", "Label2", "Label3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFrmInici::everyCaptionFitsItsControl() {
    // No caption is cut: its text, in its font, fits inside its control (a button's
    // inside its bevel).
    QFETCH(QString, name);
    const auto* widget = window_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QString text;
    int margin = 0;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else {
        text = qobject_cast<const QPushButton*>(widget)->text().remove(QLatin1Char('&'));
        margin = 8;
    }
    QVERIFY(!text.isEmpty());
    const QFontMetrics metrics(widget->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= widget->width() - margin, qPrintable(text));
    QVERIFY(metrics.height() <= widget->height() - margin / 2);
}

void TestFrmInici::theFocusStartsOnEntrarAndTabVisitsSortirThenThePicture() {
    // Labels never hold the focus: it starts on "&Entrar", and Tab goes on to
    // "&Sortir", the picture box and round again.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("CmdEntrar"));
    const QList<QWidget*> order = {control<QPushButton>("CmdSortir"), control<QFrame>("Picture1"),
                                   control<QPushButton>("CmdEntrar")};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestFrmInici::enteringByKeyboardOpensTheGameWindowInPlaceOfThisOne_data() {
    QTest::addColumn<int>("tabsFirst");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << 0 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << 0 << Qt::Key_Enter
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << 0 << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Alt+E from Sortir") << 1 << Qt::Key_E << Qt::KeyboardModifiers(Qt::AltModifier);
}

void TestFrmInici::enteringByKeyboardOpensTheGameWindowInPlaceOfThisOne() {
    // Enter or Space on the focused "&Entrar", or Alt+E from anywhere, opens the game
    // window and closes the start window; the program goes on.
    QFETCH(int, tabsFirst);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    for (int i = 0; i < tabsFirst; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QTest::keyClick(QApplication::focusWidget(), key, modifiers);

    QTRY_VERIFY(window_.isNull());
    QCOMPARE(openGameWindows().size(), 1);
    QVERIFY(openGameWindows().constFirst()->isWindow());
    QCOMPARE(fakes_->programEnd.calls, 0);
}

void TestFrmInici::sortirEndsTheProgramAndOpensNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Alt+S") << "Alt+S";
    QTest::newRow("Tab then Space") << "Tab then Space";
    QTest::newRow("mouse click") << "mouse click";
}

void TestFrmInici::sortirEndsTheProgramAndOpensNothing() {
    // "&Sortir" asks for the end of the program at once and no game window opens.
    QFETCH(QString, how);
    if (how == QLatin1String("Alt+S")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    } else if (how == QLatin1String("Tab then Space")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    } else {
        QTest::mouseClick(control<QPushButton>("CmdSortir"), Qt::LeftButton);
    }
    QTRY_COMPARE(fakes_->programEnd.calls, 1);
    QTest::qWait(50); // time for a stray window to show
    QVERIFY(openGameWindows().isEmpty());
}

void TestFrmInici::closingFromTheTitleBarJustClosesIt() {
    // Closing the window asks nothing, opens nothing and leaves the end of the
    // program to the closing of its last window.
    QVERIFY(window_->windowHandle()->close()); // as the title bar's close button does
    QTRY_VERIFY(window_.isNull());
    QVERIFY(openGameWindows().isEmpty());
    QCOMPARE(fakes_->programEnd.calls, 0);
}

void TestFrmInici::thePictureShowsUnscaledFromTheInnerTopLeftCornerCutBelow() {
    // Inside its 2-pixel sunken border the box shows the JPEG pixel for pixel: all of
    // its width and its top 181 rows.
    auto* box = control<QFrame>("Picture1");
    QCOMPARE(box->frameWidth(), 2);
    const QRect inside = box->contentsRect();
    QCOMPARE(inside, QRect(2, 2, 173, 181));
    const QImage picture =
        QImage(assetFile(QStringLiteral("inici.jpg"))).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(173, 218));
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(inside), picture.copy(0, 0, 173, 181));
}

void TestFrmInici::buttonsAndPictureHaveCatalanNamesAndLabelsTheirText() {
    // A screen reader names the buttons and the picture in Catalan and describes
    // them; a label's name is its visible text.
    const QList<std::pair<const char*, QString>> named = {
        {"CmdEntrar", QStringLiteral("Entrar")},
        {"CmdSortir", QStringLiteral("Sortir")},
        {"Picture1", QStringLiteral("Imatge del Quilovanta")}};
    for (const auto& [name, accessibleName] : named) {
        auto* widget = window_->findChild<QWidget*>(QLatin1String(name));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), accessibleName);
        QVERIFY(!face->text(QAccessible::Description).isEmpty());
    }
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = control<QLabel>(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), label->text());
    }
    // The window reads as a window and the picture as a picture.
    QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>("Picture1"))->role(),
             QAccessible::Graphic);
}

QTEST_MAIN(TestFrmInici)
#include "test_frminici.moc"
