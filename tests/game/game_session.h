#pragma once

// A game window opened for a test with fake services, and the real key and mouse
// input a player would give it.

#include "tests/support/fake_services.h"
#include "ui/game/frmjoc.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace gametest {

class GameSession {
public:
    GameSession() : window(std::make_unique<FrmJoc>(fakes.services)) {
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get());
    }

    template <class Control> Control* find(const QString& name) const {
        return window->findChild<Control*>(name);
    }
    QLineEdit* box(int row, int index) const {
        return find<QLineEdit>(QStringLiteral("Txtjugada%1(%2)").arg(row).arg(index));
    }
    QLineEdit* codeBox(int index) const {
        return find<QLineEdit>(QStringLiteral("Txtnum(%1)").arg(index));
    }
    QLineEdit* lineEdit(const QString& name) const { return find<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QGroupBox* frame(const QString& name) const { return find<QGroupBox>(name); }
    QAction* item(const QString& name) const { return find<QAction>(name); }
    QMenu* menu(const QString& name) const { return find<QMenu>(name); }
    QLabel* mortsLabel(int row) const { return label(QStringLiteral("Lblmorts(%1)").arg(row - 1)); }
    QLabel* feritsLabel(int row) const {
        return label(QStringLiteral("Lblferits(%1)").arg(row - 1));
    }
    QLabel* rowNumber(int row) const { return label(QStringLiteral("Label(%1)").arg(row - 1)); }
    // "Visible" as the design means it: shown, whatever the window's own state.
    bool shown(const QWidget* widget) const { return widget->isVisibleTo(window.get()); }

    void click(const QString& buttonName) const {
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
    }
    void choose(const QString& itemName) const { item(itemName)->trigger(); }
    void chooseRows(int rows) const { choose(QStringLiteral("numero(%1)").arg(rows)); }

    // Queues `code` (leftmost digit first) and clicks "&INICI JOC".
    void startGame(const char* code) {
        fakes.source.queueCode(code);
        click(QStringLiteral("Cmdinici"));
    }

    // Types each character of `text` as a key press to whichever widget has the focus.
    static void type(const QString& text) {
        for (const QChar ch : text) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr)
                return; // nowhere to type: the test's checks will show it
            QTest::keyClicks(focused, QString(ch));
        }
    }
    static void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, key, modifiers);
    }

    // Plays `rows` rows that score nothing against a code without 5, 6, 7 or 8.
    static void missRows(int rows) {
        for (int row = 0; row < rows; ++row)
            type(QStringLiteral("5678"));
    }

    quilovanta::testing::FakeServices fakes;
    std::unique_ptr<FrmJoc> window;
    bool active = false;
};

} // namespace gametest
