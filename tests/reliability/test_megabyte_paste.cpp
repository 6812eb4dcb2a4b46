#include "tests/game/game_session.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>

using gametest::GameSession;

namespace {

constexpr qsizetype kMegabyte = 1 << 20; // characters

void paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    GameSession::pressKey(Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestMegabytePaste : public QObject {
    Q_OBJECT
private slots:
    void aMegabytePastedIntoTheFirstBoxIsOneEntryAndScoresAsText();
    void aMegabytePastedIntoTheLastBoxScoresTheRowAtOnce();
    void aMegabyteOfTheRightDigitIsNotTheRightDigit();
};

// A megabyte pasted into a box is that box's one entry; the row is scored on its texts.
void TestMegabytePaste::aMegabytePastedIntoTheFirstBoxIsOneEntryAndScoresAsText() {
    GameSession s;
    QVERIFY(s.active);
    s.startGame("1234");
    const QString huge(kMegabyte, u'2'); // the code's second digit, but a megabyte of it

    QElapsedTimer timer;
    timer.start();
    paste(huge);
    GameSession::type(QStringLiteral("234"));
    qInfo("pasting a megabyte and scoring its row took %lld ms", timer.elapsed());

    QCOMPARE(s.box(1, 3)->text().size(), kMegabyte);
    QVERIFY(s.box(1, 3)->text() == huge);
    QCOMPARE(s.box(1, 2)->text(), QStringLiteral("2"));
    QCOMPARE(s.box(1, 0)->text(), QStringLiteral("4"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!s.box(1, i)->isEnabled());
    QCOMPARE(s.mortsLabel(1)->text(), QStringLiteral(" 3"));
    QCOMPARE(s.feritsLabel(1)->text(), QStringLiteral(" 0"));
    QCOMPARE(s.window->state().morts, quilovanta::Number{3});
    QVERIFY(s.box(2, 3)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.box(2, 3));
}

// Pasted into the rightmost box, a megabyte completes and scores the row like a key would.
void TestMegabytePaste::aMegabytePastedIntoTheLastBoxScoresTheRowAtOnce() {
    GameSession s;
    QVERIFY(s.active);
    s.chooseRows(1);
    s.startGame("1234");
    GameSession::type(QStringLiteral("432"));

    QElapsedTimer timer;
    timer.start();
    paste(QString(kMegabyte, u'x'));
    qInfo("pasting a megabyte into the last box and scoring the row took %lld ms", timer.elapsed());

    QCOMPARE(s.box(1, 0)->text().size(), kMegabyte);
    QCOMPARE(s.mortsLabel(1)->text(), QStringLiteral(" 0"));
    QCOMPARE(s.feritsLabel(1)->text(), QStringLiteral(" 3"));
    QCOMPARE(s.label("Lblqualificacio")->text(), QStringLiteral("Otra vez sera..."));
    QCOMPARE(s.lineEdit("txtperdudes")->text(), QStringLiteral(" 1"));
}

// Texts are compared whole: a megabyte of "1" matches neither the code's "1" nor any other.
void TestMegabytePaste::aMegabyteOfTheRightDigitIsNotTheRightDigit() {
    GameSession s;
    QVERIFY(s.active);
    s.startGame("1234");
    for (const QChar digit : QStringLiteral("1234")) {
        QElapsedTimer timer;
        timer.start();
        paste(QString(kMegabyte, digit));
        qInfo("pasting a megabyte of \"%c\" took %lld ms", digit.toLatin1(), timer.elapsed());
    }
    QCOMPARE(s.mortsLabel(1)->text(), QStringLiteral(" 0"));
    QCOMPARE(s.feritsLabel(1)->text(), QStringLiteral(" 0"));
    QCOMPARE(QApplication::focusWidget(), s.box(2, 3));
}

QTEST_MAIN(TestMegabytePaste)
#include "test_megabyte_paste.moc"
