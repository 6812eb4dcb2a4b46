/*
 * Checks how the game window opens, before any game: which controls show, where each sits and in
 * what font, captions, colours, masking, the focus chain, menus and accessible names. Each test
 * makes a fresh GameSession, a shown and activated FrmJoc on fake services, finds controls by
 * object name and compares them with fixed design values. Tables in the _data slots give one row
 * per control, so a failure names the control. Most tests only read the window; the code box, Tab
 * and resize tests drive it, and every session is destroyed when its test returns.
 */
#include "tests/game/game_session.h"
#include "tests/support/twips_rect.h"
#include "tests/support/window_font.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QtTest>
#include <limits>

using gametest::GameSession;

namespace {

// Keeps the actions' order, so comparing the lists also checks the menu order; texts are taken as
// they stand, so an item's text must equal the expected string exactly.
QStringList names(const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions)
        list << action->text();
    return list;
}

} // namespace

// QTest runs each private slot as a test, and a slot with a _data twin once per row that twin
// adds.
class TestFrmJocLayout : public QObject {
    Q_OBJECT
private slots:
    void aControlOpensInItsDesignVisibilityAndEnabledState_data();
    void aControlOpensInItsDesignVisibilityAndEnabledState();
    void theWindowOpensWithTheLoadValuesItsMarksAndTheFocusOnIniciJoc();
    void theClientAreaIs507By384AndResizingMovesNothing();
    void theTitleBarOffersMinimiseAndCloseButNoMaximise();
    void aControlSitsAtItsDesignPlaceInItsDesignFont_data();
    void aControlSitsAtItsDesignPlaceInItsDesignFont();
    void captionsKeepTheirExactTextsAndBlanks();
    void everyCaptionFitsItsControlUncut();
    void countsAndReminderHaveTheirFixedColours();
    void aCharacterTypedIntoACodeBoxShowsAsAStar();
    void guessAndTallyBoxesHaveNoLengthLimitAndNoValidator();
    void theFocusChainFollowsTheDesignOrder();
    void tabBeforeTheFirstGamePassesOverHiddenRows();
    void theMenusListTheirItemsInOrderWithTheirMarks();
    void labelsKeepTheirTextAsAccessibleNameAndBoxesAreNamedInCatalan();
};

// On opening, rows, row numbers, reminder and end-of-game panel are hidden; the rest shows.
void TestFrmJocLayout::aControlOpensInItsDesignVisibilityAndEnabledState_data() {
    // Every row below expects enabled, so the table tells controls apart only by visibility.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // Indexed controls are sampled at their first and last index rather than listed whole.
    const QStringList shownEnabled = {"Cmdinici",     "txtguanyades", "txtperdudes", "Txtnum(0)",
                                      "Txtnum(3)",    "Frmsolucio",   "CmdSolucio",  "Label1",
                                      "Label2",       "Label3",       "Lblmorts(0)", "Lblmorts(9)",
                                      "Lblferits(0)", "Lblferits(9)"};
    for (const QString& name : shownEnabled)
        QTest::newRow(qPrintable(name)) << name << true << true;
    // Hidden here means hidden relative to the window, so the result does not depend on the window
    // itself being on screen.
    const QStringList hiddenEnabled = {
        "Txtjugada1(3)", "Txtjugada1(0)", "Txtjugada5(2)",  "Txtjugada10(0)",
        "Label(0)",      "Label(9)",      "Lblrecordatori", "Frmqualificacio",
        "Frmpartides",   "Cmdyes",        "Cmdno"};
    for (const QString& name : hiddenEnabled)
        QTest::newRow(qPrintable(name)) << name << false << true;
}

void TestFrmJocLayout::aControlOpensInItsDesignVisibilityAndEnabledState() {
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    GameSession s;
    // A null result, when no child bears the name, stops the test with the name as message before
    // anything dereferences it.
    const QWidget* control = s.find<QWidget>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(s.shown(control), visible);
    QCOMPARE(control->isEnabled(), enabled);
}

// Loading gives the fields 5, 2, 0, 0, 0, 0, 1, their matching marks and the focus to Cmdinici.
void TestFrmJocLayout::theWindowOpensWithTheLoadValuesItsMarksAndTheFocusOnIniciJoc() {
    GameSession s;
    // QApplication::focusWidget is null unless a window of the application is active, so the focus
    // check below needs this first.
    QVERIFY(s.active);
    const quilovanta::GameState& state = s.window->state();
    QCOMPARE(state.jugades, 5);
    QCOMPARE(state.modeGenera, 2);
    QCOMPARE(state.morts, 0);
    QCOMPARE(state.ferits, 0);
    QCOMPARE(state.guanyades, 0);
    QCOMPARE(state.perdudes, 0);
    QCOMPARE(state.dificil, 1);
    // Opening the window must ask the fakes for exactly one number source.
    QCOMPARE(s.fakes.sourcesMade, 1);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Quilovanta"));
    QVERIFY(s.lineEdit("txtguanyades")->text().isEmpty());
    QVERIFY(s.lineEdit("txtperdudes")->text().isEmpty());
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(s.item(QStringLiteral("numero(%1)").arg(n))->isChecked(), n == 5);
    QVERIFY(!s.item("MNUGENERA(1)")->isChecked());
    QVERIFY(s.item("MNUGENERA(2)")->isChecked());
    QVERIFY(s.item("MNUDIFICIL")->isChecked());
    QVERIFY(!s.item("MNUFACIL")->isChecked());
    QCOMPARE(QApplication::focusWidget(), s.button("Cmdinici"));
    QVERIFY(!s.label("Lblqualificacio")->isHidden()); // hidden only with its frame
}

// The client area below the menu bar is 7605 x 5760 twips; resizing never moves or
// resizes a control.
void TestFrmJocLayout::theClientAreaIs507By384AndResizingMovesNothing() {
    GameSession s;
    // 7605 and 5760 twips divided by 15 give 507 by 384 pixels.
    QCOMPARE(s.window->centralWidget()->size(), QSize(507, 384));
    // The client area starts right below the menu bar, with nothing between them.
    QCOMPARE(s.window->centralWidget()->y(), s.window->menuBar()->height());
    const QRect before = s.lineEdit("txtperdudes")->geometry();
    // QTRY waits for the resize to reach the central widget; the control's unchanged geometry then
    // shows nothing lays the controls out again.
    s.window->resize(700, 600);
    QTRY_COMPARE(s.window->centralWidget()->width(), 700);
    QCOMPARE(s.lineEdit("txtperdudes")->geometry(), before);
    // Shrinking below the design size must not move controls either, only cut them off.
    s.window->resize(200, 150);
    QTRY_COMPARE(s.window->centralWidget()->width(), 200);
    QCOMPARE(s.lineEdit("txtperdudes")->geometry(), before);
}

// A sizable window with the system menu, minimise and close buttons and no maximise.
void TestFrmJocLayout::theTitleBarOffersMinimiseAndCloseButNoMaximise() {
    GameSession s;
    const Qt::WindowFlags flags = s.window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A minimum width under 507 shows the window can shrink below its design size, so it is not
    // fixed.
    QVERIFY(s.window->minimumSize().width() < 507); // not a fixed size
}

// Each control sits at its twips / 15 in its parent, in "MS Sans Serif" at its point size.
void TestFrmJocLayout::aControlSitsAtItsDesignPlaceInItsDesignFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    // Adds one data row; bold defaults to false and an empty parent name means the central widget.
    const auto row = [](const char* name, const char* parent, QRect geometry, double points,
                        bool bold = false) {
        QTest::newRow(name) << QString(name) << QString(parent) << geometry << points << bold;
    };
    // At the twips / 15 rule above, 2400, 360, 2295, 375 give x 160, y 24, width 153, height 25.
    row("Cmdinici", "", twipsRect(2400, 360, 2295, 375), 8.25);
    row("txtguanyades", "", twipsRect(5520, 4560, 375, 375), 8.25);
    row("txtperdudes", "", twipsRect(6720, 4560, 375, 375), 8.25);
    row("Label1", "", twipsRect(5280, 4200, 975, 255), 8.25);
    row("Label2", "", twipsRect(6480, 4200, 735, 255), 8.25);
    row("Frmsolucio", "", twipsRect(5280, 3000, 2055, 975), 9.75, true);
    row("CmdSolucio", "Frmsolucio", twipsRect(480, 360, 1095, 375), 9.75);
    row("Frmqualificacio", "", twipsRect(5280, 240, 2055, 975), 9.75, true);
    row("Lblqualificacio", "Frmqualificacio", twipsRect(240, 360, 1575, 375), 9.75);
    row("Frmpartides", "", twipsRect(5280, 1560, 2055, 1095), 9.75, true);
    row("Cmdyes", "", twipsRect(5640, 2040, 495, 375), 9.75);
    row("Cmdno", "", twipsRect(6600, 2040, 495, 375), 9.75);
    row("Label3", "", twipsRect(2040, 4680, 2415, 255), 9.75);
    row("Lblrecordatori", "", twipsRect(120, 5160, 7335, 375), 9.75);
    // Index 3 is the leftmost code box, at 480 twips, and index 0 the rightmost; the guess rows
    // follow the same order.
    row("Txtnum(3)", "", twipsRect(480, 360, 375, 375), 13.5);
    row("Txtnum(0)", "", twipsRect(1560, 360, 375, 375), 13.5);
    row("Label(0)", "", twipsRect(120, 960, 255, 255), 9.75);
    row("Txtjugada1(3)", "", twipsRect(480, 960, 375, 375), 8.25);
    row("Txtjugada1(2)", "", twipsRect(840, 960, 375, 375), 8.25);
    row("Txtjugada1(1)", "", twipsRect(1200, 960, 375, 375), 8.25);
    row("Txtjugada1(0)", "", twipsRect(1560, 960, 375, 375), 8.25);
    row("Lblmorts(0)", "", twipsRect(2160, 960, 615, 255), 9.75);
    row("Lblferits(0)", "", twipsRect(3360, 960, 855, 255), 9.75);
    row("Label(4)", "", twipsRect(120, 2400, 255, 255), 9.75);
    row("Txtjugada5(3)", "", twipsRect(480, 2400, 375, 375), 8.25);
    row("Txtjugada5(0)", "", twipsRect(1560, 2400, 375, 375), 8.25);
    row("Lblmorts(4)", "", twipsRect(2160, 2400, 615, 255), 9.75);
    row("Lblferits(4)", "", twipsRect(3360, 2400, 855, 255), 9.75);
    row("Label(9)", "", twipsRect(120, 4200, 255, 255), 9.75);
    row("Txtjugada10(3)", "", twipsRect(480, 4200, 375, 375), 8.25);
    row("Txtjugada10(0)", "", twipsRect(1560, 4200, 375, 375), 8.25);
    row("Lblmorts(9)", "", twipsRect(2160, 4200, 615, 255), 9.75);
    row("Lblferits(9)", "", twipsRect(3360, 4200, 855, 255), 9.75);
}

void TestFrmJocLayout::aControlSitsAtItsDesignPlaceInItsDesignFont() {
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    GameSession s;
    const QWidget* control = s.find<QWidget>(name);
    QVERIFY2(control, qPrintable(name));
    const QWidget* expectedParent =
        parentName.isEmpty() ? s.window->centralWidget() : s.find<QWidget>(parentName);
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(control->font().bold(), bold);
    // The first requested family and the family the font actually resolves to are checked apart:
    // the latter depends on the fonts installed.
    QCOMPARE(control->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(control->font()).family(), expectedWindowFontFamily());
}

// Captions are exact, blanks included, and the panel's buttons lie in front of their frame.
void TestFrmJocLayout::captionsKeepTheirExactTextsAndBlanks() {
    GameSession s;
    QCOMPARE(s.button("Cmdinici")->text(), QStringLiteral("&INICI JOC"));
    QCOMPARE(s.button("CmdSolucio")->text(), QStringLiteral("&Solució"));
    QCOMPARE(s.button("Cmdyes")->text(), QStringLiteral("&Si"));
    QCOMPARE(s.button("Cmdno")->text(), QStringLiteral("&No"));
    QCOMPARE(s.frame("Frmsolucio")->title(), QStringLiteral("Solució..."));
    QCOMPARE(s.frame("Frmqualificacio")->title(), QStringLiteral("Qualificació..."));
    QCOMPARE(s.frame("Frmpartides")->title(), QStringLiteral("Mes partides..."));
    QCOMPARE(s.label("Label1")->text(), QStringLiteral("Guanyades"));
    QCOMPARE(s.label("Label2")->text(), QStringLiteral("Perdudes"));
    // Four blanks before Morts and eighteen between it and Ferits place the headings over their
    // count columns.
    QCOMPARE(s.label("Label3")->text(), QString(4, u' ') + "Morts" + QString(18, u' ') + "Ferits");
    QCOMPARE(s.label("Lblrecordatori")->text(),
             QString(15, u' ') + "Recorda que els nombres que introdueixis no es poden repetir");
    QVERIFY(s.label("Lblrecordatori")->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(s.label("Lblmorts(3)")->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(s.label("Lblferits(3)")->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(s.label("Label3")->alignment().testFlag(Qt::AlignLeft));
    QVERIFY(s.box(2, 1)->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(s.codeBox(1)->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(s.lineEdit("txtguanyades")->alignment().testFlag(Qt::AlignLeft));
    // Row k + 1's number label is Label(k), so rows 1 to 10 show 1 to 10.
    for (int k = 0; k < 10; ++k)
        QCOMPARE(s.rowNumber(k + 1)->text(), QString::number(k + 1));
    // Qt paints a later sibling above an earlier one, so a higher index here puts the button in
    // front of the frame.
    const QObjectList& siblings = s.window->centralWidget()->children();
    QVERIFY(siblings.indexOf(s.button("Cmdyes")) > siblings.indexOf(s.frame("Frmpartides")));
    QVERIFY(siblings.indexOf(s.button("Cmdno")) > siblings.indexOf(s.frame("Frmpartides")));
}

// No caption, nor a verdict or count written later, is wider or taller than its control.
void TestFrmJocLayout::everyCaptionFitsItsControlUncut() {
    GameSession s;
    // The text is taken by value so removing '&' leaves the control alone; "&INICI JOC" is
    // measured as "INICI JOC".
    const auto textWidth = [](const QWidget* control, QString text) {
        return QFontMetrics(control->font()).horizontalAdvance(text.remove(u'&'));
    };
    for (const QLabel* label : s.window->findChildren<QLabel*>()) {
        // contentsRect leaves out the label's frame and margins, the room the text really has.
        const QRect room = label->contentsRect();
        QVERIFY2(textWidth(label, label->text()) <= room.width(), qPrintable(label->objectName()));
        QVERIFY2(QFontMetrics(label->font()).height() <= room.height(),
                 qPrintable(label->objectName()));
    }
    for (QPushButton* button : s.window->findChildren<QPushButton*>()) {
        // The style's contents rectangle is the room inside the button's bevel, which varies with
        // the style in use.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(textWidth(button, button->text()) <= room.width(),
                 qPrintable(button->objectName()));
        QVERIFY2(QFontMetrics(button->font()).height() <= room.height(),
                 qPrintable(button->objectName()));
    }
    for (const QGroupBox* frame : s.window->findChildren<QGroupBox*>())
        QVERIFY2(textWidth(frame, frame->title()) + 16 <= frame->width(),
                 qPrintable(frame->objectName()));
    // The verdict label is checked with both texts written to it later, not only its caption at
    // opening.
    const QLabel* verdict = s.label("Lblqualificacio");
    for (const QString& text : {QStringLiteral("El mejor"), QStringLiteral("Otra vez sera...")})
        QVERIFY2(textWidth(verdict, text) <= verdict->contentsRect().width(), qPrintable(text));
    // A count is written as a blank and a digit, so " 4" stands for any one-digit count.
    QVERIFY(textWidth(s.mortsLabel(1), " 4") <= s.mortsLabel(1)->contentsRect().width());
    QVERIFY(textWidth(s.feritsLabel(1), " 4") <= s.feritsLabel(1)->contentsRect().width());
}

// "Ferits" counts and the reminder are red; "Morts" counts take the desktop colour.
void TestFrmJocLayout::countsAndReminderHaveTheirFixedColours() {
    GameSession s;
    for (int row = 1; row <= 10; ++row) {
        QCOMPARE(s.mortsLabel(row)->palette().color(QPalette::WindowText), QColor(58, 110, 165));
        QCOMPARE(s.feritsLabel(row)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    QCOMPARE(s.label("Lblrecordatori")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The code boxes mask their text with "*", one per character, not with a bullet.
void TestFrmJocLayout::aCharacterTypedIntoACodeBoxShowsAsAStar() {
    GameSession s;
    QLineEdit* codeBox = s.codeBox(2);
    // The click gives the box the focus; the check matters because type stops quietly when nothing
    // has the focus.
    QTest::mouseClick(codeBox, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), codeBox);
    GameSession::type(QStringLiteral("7a"));
    QCOMPARE(codeBox->text(), QStringLiteral("7a"));
    // Password echo keeps the real text in text() and shows the mask only in displayText(), one
    // star for each of the two characters.
    QCOMPARE(codeBox->echoMode(), QLineEdit::Password);
    QCOMPARE(codeBox->displayText(), QStringLiteral("**"));
}

// Guess and tally boxes take text of any length and any characters.
void TestFrmJocLayout::guessAndTallyBoxesHaveNoLengthLimitAndNoValidator() {
    GameSession s;
    // The two tallies first, then all 40 guess boxes, rows 1 to 10 and boxes 0 to 3.
    QList<QLineEdit*> boxes = {s.lineEdit("txtguanyades"), s.lineEdit("txtperdudes")};
    for (int row = 1; row <= 10; ++row)
        for (int i = 0; i < 4; ++i)
            boxes << s.box(row, i);
    for (const QLineEdit* box : boxes) {
        // A plain QLineEdit defaults to 32767, so this holds only where the window sets the limit
        // itself.
        QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
        QVERIFY(box->validator() == nullptr);
    }
}

// Focus order: button, tallies, code boxes 0-3, each row's boxes 0-3, Solució, Si, No.
void TestFrmJocLayout::theFocusChainFollowsTheDesignOrder() {
    GameSession s;
    // 3 names, 4 code boxes, 40 guess boxes and 3 buttons make 50 entries in all.
    QStringList expected = {"Cmdinici", "txtguanyades", "txtperdudes"};
    for (int i = 0; i < 4; ++i)
        expected << QStringLiteral("Txtnum(%1)").arg(i);
    for (int row = 1; row <= 10; ++row)
        for (int i = 0; i < 4; ++i)
            expected << QStringLiteral("Txtjugada%1(%2)").arg(row).arg(i);
    expected << "CmdSolucio"
             << "Cmdyes"
             << "Cmdno";

    QStringList visited;
    // Walks the chain once round from Cmdinici back to it; only widgets that accept Tab focus are
    // recorded, so labels and frames drop out, while hidden boxes stay in.
    QWidget* widget = s.button("Cmdinici");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != s.button("Cmdinici"));
    QCOMPARE(visited, expected);
}

// Before a game, Tab passes over the hidden rows from the code boxes to "&Solució".
void TestFrmJocLayout::tabBeforeTheFirstGamePassesOverHiddenRows() {
    GameSession s;
    QStringList visited;
    // Nine presses record the focus before each one: the hidden rows and the hidden Si and No are
    // skipped, so the ninth entry wraps back to Cmdinici.
    for (int press = 0; press < 9; ++press) {
        visited << QApplication::focusWidget()->objectName();
        GameSession::pressKey(Qt::Key_Tab);
    }
    QCOMPARE(visited,
             QStringList({"Cmdinici", "txtguanyades", "txtperdudes", "Txtnum(0)", "Txtnum(1)",
                          "Txtnum(2)", "Txtnum(3)", "CmdSolucio", "Cmdinici"}));
}

// Menus and items come in design order, all enabled; only settings items are checkable.
void TestFrmJocLayout::theMenusListTheirItemsInOrderWithTheirMarks() {
    GameSession s;
    // The menu bar's titles in order.
    QCOMPARE(names(s.window->menuBar()->actions()), QStringList({"Fitxer", "Joc", "Ajuda"}));
    QCOMPARE(names(s.menu("MNUFITXER")->actions()), QStringList({"End"}));
    QCOMPARE(names(s.menu("MNUJOC")->actions()),
             QStringList({"Nº de jugades", "Generar nombre", "Dificultat"}));
    QCOMPARE(names(s.menu("MNUJUGADES")->actions()),
             QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(names(s.menu("MNUMODE")->actions()), QStringList({"Manual", "Automatic"}));
    QCOMPARE(names(s.menu("MNUDIFICULTAT")->actions()), QStringList({"Dificil", "Facil"}));
    QCOMPARE(names(s.menu("MNUAJUDA")->actions()), QStringList({"Instruccions", "Referent a..."}));
    // Every item of the three settings submenus is checkable; End, below, is not.
    for (const char* submenu : {"MNUJUGADES", "MNUMODE", "MNUDIFICULTAT"})
        for (const QAction* item : s.menu(submenu)->actions())
            QVERIFY2(item->isCheckable(), qPrintable(item->text()));
    // findChildren searches recursively, so this covers the submenus' own actions as well as every
    // item.
    for (const QAction* item : s.window->findChildren<QAction*>())
        QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(item->text()));
    QVERIFY(!s.item("MNUEND")->isCheckable());
}

// Labels keep their text as accessible name; boxes and buttons carry Catalan names.
void TestFrmJocLayout::labelsKeepTheirTextAsAccessibleNameAndBoxesAreNamedInCatalan() {
    GameSession s;
    for (const char* name : {"Label1", "Label3", "Lblmorts(2)", "Label(4)"}) {
        QLabel* label = s.label(name);
        // The interface can be null where no accessibility support is loaded, hence the check
        // before use.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        // For Label3 the accessible name keeps the same blanks as its caption.
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
        QVERIFY2(!label->accessibleDescription().isEmpty(), name);
    }
    // The name uses the box's index, not its position from the left: box 2 of row 3.
    QCOMPARE(s.box(3, 2)->accessibleName(), QStringLiteral("Casella 2 de la jugada 3"));
    QCOMPARE(s.mortsLabel(5)->accessibleDescription(), QStringLiteral("Morts de la jugada 5"));
    for (QPushButton* button : s.window->findChildren<QPushButton*>())
        QVERIFY2(!button->accessibleDescription().isEmpty(), qPrintable(button->objectName()));
    QVERIFY(!s.lineEdit("txtperdudes")->accessibleName().isEmpty());
}

// QTEST_MAIN supplies main, which makes the QApplication and runs every test slot; the moc include
// builds the Q_OBJECT class defined in this file.
QTEST_MAIN(TestFrmJocLayout)
#include "test_frmjoc_layout.moc"
