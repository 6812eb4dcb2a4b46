#pragma once

#include "behaviour/frmjoc.h"
#include "ui/os/services.h"
#include "ui/os/window_host.h"

#include <QMainWindow>
#include <memory>

namespace quilovanta {
class FormView;
}

// The game window, drawn with widgets: it lays its controls and menus out from the game
// window's design, passes what the player does to the window's behaviour, and shows
// every change the behaviour makes.
class FrmJoc : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmJoc(quilovanta::Services& services, QWidget* parent = nullptr);
    ~FrmJoc() override;

    // The seven fields of the game state, for reading.
    const quilovanta::GameState& state() const { return behaviour_.state(); }

private:
    quilovanta::WindowHost host_;
    quilovanta::behaviour::FrmJoc behaviour_;
    // Made after the behaviour and destroyed before it.
    std::unique_ptr<quilovanta::FormView> view_;
};
