#include "tests/game/game_session.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QtTest>

using gametest::GameSession;

namespace {

// A key press and release as the keyboard sends it, with the character it gives.
void pressOn(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

} // namespace

class TestFrmJocAltKeys : public QObject {
    Q_OBJECT
private slots:
    void altWithAKeyThatIsNoAccessKeyTypesNothing_data();
    void altWithAKeyThatIsNoAccessKeyTypesNothing();
    void altGrCharactersStillType_data();
    void altGrCharactersStillType();
    void anAccessKeyStillClicksItsButtonAndTypesNothing();
    void plainKeysPasteAndInputMethodsStillType();
    void atTheEndOfAGameEnterAnswersSiAndAltNEndsTheProgram();
};

// Alt with a letter or digit that no visible, enabled control bears (INICI JOC is
// disabled in play) leaves the open box empty and focused.
void TestFrmJocAltKeys::altWithAKeyThatIsNoAccessKeyTypesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+J") << int(Qt::Key_J) << "j" << int(Qt::AltModifier);
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "a" << int(Qt::AltModifier);
    QTest::newRow("Alt+I, INICI JOC disabled") << int(Qt::Key_I) << "i" << int(Qt::AltModifier);
    QTest::newRow("Alt+5") << int(Qt::Key_5) << "5" << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+J") << int(Qt::Key_J) << "J"
                                 << int(Qt::AltModifier | Qt::ShiftModifier);
}

void TestFrmJocAltKeys::altWithAKeyThatIsNoAccessKeyTypesNothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    GameSession s;
    s.startGame("1234");
    for (int position = 0; position < 2; ++position) {
        QLineEdit* open = s.box(1, 3 - position);
        QCOMPARE(QApplication::focusWidget(), open);
        pressOn(open, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QVERIFY2(open->text().isEmpty(), qPrintable(open->text()));
        QCOMPARE(QApplication::focusWidget(), open);
        QVERIFY(open->isEnabled());
        GameSession::type(QStringLiteral("9"));
    }
    QVERIFY(s.fakes.messages.shown.empty());
    QVERIFY(s.button(QStringLiteral("Cmdinici"))->isEnabled() == false);
}

// AltGr gives its character: a level shift of its own on X11 and Wayland, Control with
// Alt on Windows.
void TestFrmJocAltKeys::altGrCharactersStillType_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("@, level shift") << int(Qt::Key_At) << "@" << int(Qt::GroupSwitchModifier);
    QTest::newRow("#, level shift")
        << int(Qt::Key_NumberSign) << "#" << int(Qt::GroupSwitchModifier);
    QTest::newRow("€, level shift") << int(Qt::Key_unknown) << "€" << int(Qt::GroupSwitchModifier);
    QTest::newRow("@, Control and Alt")
        << int(Qt::Key_2) << "@" << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("€, Control and Alt")
        << int(Qt::Key_E) << "€" << int(Qt::ControlModifier | Qt::AltModifier);
}

void TestFrmJocAltKeys::altGrCharactersStillType() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    GameSession s;
    s.startGame("1234");
    pressOn(s.box(1, 3), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(s.box(1, 3)->text(), text);
    QCOMPARE(QApplication::focusWidget(), s.box(1, 2));
}

// Alt+S in play clicks "&Solució": the message shows and the box stays empty.
void TestFrmJocAltKeys::anAccessKeyStillClicksItsButtonAndTypesNothing() {
    GameSession s;
    s.startGame("1234");
    GameSession::pressKey(Qt::Key_S, Qt::AltModifier);
    // An access key clicks with the button's short animation.
    QTRY_COMPARE(s.fakes.messages.shown.size(), std::size_t{1});
    QCOMPARE(s.fakes.messages.shown.front().text, QStringLiteral("1234"));
    QVERIFY(s.box(1, 3)->text().isEmpty());
}

// Plain keys, Shift, pasting and an input method's committed text each make an entry.
void TestFrmJocAltKeys::plainKeysPasteAndInputMethodsStillType() {
    GameSession s;
    s.startGame("1234");
    pressOn(s.box(1, 3), Qt::Key_7, QStringLiteral("7"), Qt::NoModifier);
    QCOMPARE(s.box(1, 3)->text(), QStringLiteral("7"));
    pressOn(s.box(1, 2), Qt::Key_J, QStringLiteral("J"), Qt::ShiftModifier);
    QCOMPARE(s.box(1, 2)->text(), QStringLiteral("J"));
    QApplication::clipboard()->setText(QStringLiteral("8"));
    GameSession::pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.box(1, 1)->text(), QStringLiteral("8"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("à"));
    QApplication::sendEvent(s.box(1, 0), &composed);
    QCOMPARE(s.box(1, 0)->text(), QStringLiteral("à"));
    QCOMPARE(s.mortsLabel(1)->text(), QStringLiteral(" 0"));
}

// What the end of a game says of its keys holds: the focus is on "&Si", so Enter starts a
// new game; Alt+N clicks "&No". Alt+S, shared by "&Si" and "&Solució", only moves the
// focus between the two and clicks neither.
void TestFrmJocAltKeys::atTheEndOfAGameEnterAnswersSiAndAltNEndsTheProgram() {
    GameSession s;
    s.chooseRows(1);
    s.startGame("1234");
    GameSession::type(QStringLiteral("1234"));
    QPushButton* const solucio = s.button(QStringLiteral("CmdSolucio"));
    QPushButton* const si = s.button(QStringLiteral("Cmdyes"));
    QCOMPARE(QApplication::focusWidget(), si);
    for (QPushButton* next : {solucio, si}) {
        GameSession::pressKey(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    QTest::qWait(300); // time enough for a click's animation, which must not come
    QVERIFY(s.fakes.messages.shown.empty());
    QVERIFY(s.shown(si));

    GameSession::pressKey(Qt::Key_Return);
    QTRY_VERIFY(!s.shown(si));
    QVERIFY(s.button(QStringLiteral("Cmdinici"))->isEnabled());
    QCOMPARE(s.fakes.programEnd.calls, 0);

    s.startGame("1234");
    GameSession::type(QStringLiteral("5678"));
    QCOMPARE(QApplication::focusWidget(), si);
    GameSession::pressKey(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(s.fakes.programEnd.calls, 1);
}

QTEST_MAIN(TestFrmJocAltKeys)
#include "test_frmjoc_alt_keys.moc"
