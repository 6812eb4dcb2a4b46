#include "behaviour/application.h"
#include "tests/game/game_session.h"
#include "tests/support/fake_services.h"
#include "ui/forms/qt_text.h"
#include "ui/forms/windows.h"
#include "ui/help/help_window.h"
#include "ui/start/frminici.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>
#include <memory>

using gametest::GameSession;

namespace {

// The button of `window` whose caption is `caption`, access-key mark included.
QPushButton* buttonCaptioned(const QWidget* window, const QString& caption) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Alt and a letter, as the keyboard sends them to whatever has the focus. QTest
// delivers the press and any shortcut it sets off before it returns; no event loop
// runs and no timer fires in between.
void pressAlt(Qt::Key letter) {
    QWidget* const focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, letter, Qt::AltModifier);
}

} // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void anAccessKeyClicksItsButtonWithinTheKeyPress_data();
    void anAccessKeyClicksItsButtonWithinTheKeyPress();
    void solucioByItsAccessKeyAsksForTheCodesMessageWithinTheKeyPress();
    void aKeyTwoShownButtonsShareMovesTheFocusAndClicksNeither();

private:
    // Opens the window of that kind, active, and returns it.
    QWidget* open(const QString& kind);

    quilovanta::testing::FakeServices fakes_;
    std::unique_ptr<GameSession> game_;
    QPointer<QWidget> window_;
};

QWidget* TestAccessKeys::open(const QString& kind) {
    if (kind == QLatin1String("start")) {
        window_ = quilovanta::showOwnWindow<frmInici>(fakes_.services);
    } else if (kind == QLatin1String("help")) {
        auto* const help = quilovanta::showOwnWindow<quilovanta::HelpWindow>();
        help->showContents(QUrl(QStringLiteral("qrc:/quilovanta/help/ajuda.html")));
        window_ = help;
    } else {
        game_ = std::make_unique<GameSession>();
        if (kind == QLatin1String("game over")) {
            game_->startGame("1234");
            GameSession::missRows(5); // the fifth row ends the game: the panel shows
        } else {
            game_->fakes.source.queueCode("4071"); // the code INICI JOC draws
        }
        window_ = game_->window.get();
    }
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_) ? window_.data() : nullptr;
}

void TestAccessKeys::cleanup() {
    game_.reset();
    quilovanta::destroyOpenWindows();
}

void TestAccessKeys::anAccessKeyClicksItsButtonWithinTheKeyPress_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::Key>("letter");
    QTest::newRow("Entrar") << "start"
                            << "&Entrar" << Qt::Key_E;
    QTest::newRow("Sortir") << "start"
                            << "&Sortir" << Qt::Key_S;
    QTest::newRow("INICI JOC") << "game"
                               << "&INICI JOC" << Qt::Key_I;
    QTest::newRow("Solució") << "game"
                             << "&Solució" << Qt::Key_S;
    QTest::newRow("No, on the end-of-game panel") << "game over"
                                                  << "&No" << Qt::Key_N;
    QTest::newRow("Contingut, in the help") << "help"
                                            << "&Contingut" << Qt::Key_C;
}

void TestAccessKeys::anAccessKeyClicksItsButtonWithinTheKeyPress() {
    // Alt and the marked letter click the button at once, as Enter and the mouse do:
    // the button is not held down to be clicked later, when a timer fires, so the
    // window or message it opens is not held back.
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(Qt::Key, letter);
    const QWidget* const shown = open(window);
    QVERIFY(shown);
    QPushButton* const button = buttonCaptioned(shown, caption);
    QVERIFY(button);
    QVERIFY(button->isVisible() && button->isEnabled());
    const QSignalSpy pressed(button, &QPushButton::pressed);
    const QSignalSpy clicked(button, &QPushButton::clicked);

    pressAlt(letter);

    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button->isDown());
}

void TestAccessKeys::solucioByItsAccessKeyAsksForTheCodesMessageWithinTheKeyPress() {
    // During a game, Alt+S asks for the message with the code, titled QUILOV~1, from
    // within the key press itself.
    QVERIFY(open(QStringLiteral("game")));
    game_->click(QStringLiteral("Cmdinici"));

    pressAlt(Qt::Key_S);

    QCOMPARE(game_->fakes.messages.shown.size(), 1u);
    const auto& message = game_->fakes.messages.shown.at(0);
    QCOMPARE(message.parent.data(), window_.data());
    QCOMPARE(message.title, quilovanta::toQt(quilovanta::behaviour::kApplicationTitle));
    QCOMPARE(message.text, QStringLiteral("4071"));
}

void TestAccessKeys::aKeyTwoShownButtonsShareMovesTheFocusAndClicksNeither() {
    // On the end-of-game panel "&Si" and "&Solució" share Alt+S: each press moves the
    // focus between the two and clicks neither, as the toolkit does.
    QVERIFY(open(QStringLiteral("game over")));
    QPushButton* const si = game_->button(QStringLiteral("Cmdyes"));
    QPushButton* const solucio = game_->button(QStringLiteral("CmdSolucio"));
    QVERIFY(si->isVisible() && solucio->isVisible());
    const QSignalSpy siClicked(si, &QPushButton::clicked);
    const QSignalSpy solucioClicked(solucio, &QPushButton::clicked);

    pressAlt(Qt::Key_S);
    QWidget* const first = QApplication::focusWidget();
    pressAlt(Qt::Key_S);
    QWidget* const second = QApplication::focusWidget();

    QCOMPARE(siClicked.count(), 0);
    QCOMPARE(solucioClicked.count(), 0);
    QVERIFY(game_->fakes.messages.shown.empty());
    QVERIFY(first == si || first == solucio);
    QVERIFY(second == si || second == solucio);
    QVERIFY(first != second);
}

QTEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
