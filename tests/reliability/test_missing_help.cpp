/*
 * Checks that asking for help when the help document is missing only shows a message and leaves
 * the game alone. The test runs twice: once with a help folder that lacks the document, and once
 * with a folder path that does not exist. A game starts with the code 1234 and the player types
 * two digits. Then the help item is triggered. The help window must name the missing file, while
 * the game's state, board, focus and program-end count stay as they were. Finally, typing the last
 * two digits must still win the row.
 */
#include "tests/support/fake_services.h"
#include "ui/game/frmjoc.h"
#include "ui/help/help_window.h"
#include "ui/help/help_window_viewer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using quilovanta::HelpWindow;
using quilovanta::HelpWindowViewer;

namespace {

// Skips a help window that is hidden and returns the first visible one, or null if no help window
// is showing.
HelpWindow* shownHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* const help = qobject_cast<HelpWindow*>(widget); help && help->isVisible())
            return help;
    return nullptr;
}

QLineEdit* box(const FrmJoc& window, int row, int index) {
    // Boxes are found by object name: row 1, index 3 gives "Txtjugada1(3)".
    return window.findChild<QLineEdit*>(QStringLiteral("Txtjugada%1(%2)").arg(row).arg(index));
}

// Types each character as a key press to whichever widget has the focus at that moment.
void type(const QString& text) {
    for (const QChar ch : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}

// Everything the player sees of the board, as one text.
QString board(const FrmJoc& window) {
    // Each line edit adds "name=text/visible/enabled;" and each label adds "name=text/visible;",
    // so two snapshots differ if any text, visibility or enabled state changed.
    QString seen;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        seen += QStringLiteral("%1=%2/%3/%4;")
                    .arg(edit->objectName(), edit->text())
                    .arg(edit->isVisibleTo(&window))
                    .arg(edit->isEnabled());
    for (const QLabel* label : window.findChildren<QLabel*>())
        seen += QStringLiteral("%1=%2/%3;")
                    .arg(label->objectName(), label->text())
                    .arg(label->isVisibleTo(&window));
    return seen;
}

} // namespace

class TestMissingHelp : public QObject {
    Q_OBJECT
private slots:
    void aMissingHelpDocumentIsNamedAndTheGameGoesOn_data();
    void aMissingHelpDocumentIsNamedAndTheGameGoesOn();
};

// Without the help document the help window names the missing file; the game is untouched.
void TestMissingHelp::aMissingHelpDocumentIsNamedAndTheGameGoesOn_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("a help folder without the document") << true;
    QTest::newRow("no help folder at all") << false;
}

void TestMissingHelp::aMissingHelpDocumentIsNamedAndTheGameGoesOn() {
    QFETCH(bool, folderExists);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // In the second case the path names a subfolder "none" that is never created.
    const QString location = folderExists ? data.path() : data.filePath(QStringLiteral("none"));
    HelpWindowViewer viewer({location});
    quilovanta::testing::FakeServices fakes;
    // Only the help viewer is real; program end, messages and the code source stay fake, so
    // program-end calls can be counted.
    quilovanta::Services services{fakes.programEnd, fakes.messages, viewer,
                                  fakes.services.newSeededSource};
    auto window = std::make_unique<FrmJoc>(services);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Queued before the click so that the new game draws 1234; typing "12" then fills boxes 3 and
    // 2 and leaves the focus on box 1.
    fakes.source.queueCode("1234");
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Cmdinici")), Qt::LeftButton);
    type(QStringLiteral("12"));
    const quilovanta::GameState stateBefore = window->state();
    const QString boardBefore = board(*window);

    window->findChild<QAction*>(QStringLiteral("MNUINSTRUCCIONS"))->trigger();

    HelpWindow* const help = shownHelpWindow();
    QVERIFY(help);
    const QTextBrowser* const browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser);
    QCOMPARE(browser->toPlainText(),
             QStringLiteral("No s'ha trobat el fitxer d'ajuda «ajuda.hlp»."));
    QCOMPARE(window->state(), stateBefore);
    QCOMPARE(board(*window), boardBefore);
    QVERIFY(window->isVisible());
    // The focus inside the game window stays on the next open box even though the help window is
    // the active one.
    QCOMPARE(window->focusWidget(), box(*window, 1, 1));
    QCOMPARE(fakes.programEnd.calls, 0);

    // Back in the game window, the row goes on where it stood.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // This typing goes to QApplication::focusWidget(), so the game window has to be active again
    // first. With "12" already typed, "34" completes the code 1234 and wins the game.
    type(QStringLiteral("34"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Lblmorts(0)"))->text(),
             QStringLiteral(" 4"));
    QCOMPARE(window->state().guanyades, quilovanta::Number{1});
}

QTEST_MAIN(TestMissingHelp)
#include "test_missing_help.moc"
