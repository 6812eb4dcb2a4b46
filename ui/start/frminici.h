#pragma once

#include "behaviour/frminici.h"
#include "ui/os/services.h"
#include "ui/os/window_host.h"

#include <QWidget>
#include <memory>

namespace quilovanta {
class FormView;
}

// The start window, the first window of the program, drawn with widgets from its
// design: "&Entrar" opens the game window in its place, and "&Sortir" ends the
// program. Resizing it leaves the controls where they are.
class frmInici : public QWidget {
    Q_OBJECT
public:
    explicit frmInici(quilovanta::Services& services, QWidget* parent = nullptr);
    ~frmInici() override;

private:
    quilovanta::WindowHost host_;
    quilovanta::behaviour::frmInici behaviour_;
    // Made after the behaviour and destroyed before it.
    std::unique_ptr<quilovanta::FormView> view_;
};
