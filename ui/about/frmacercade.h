#pragma once

#include "behaviour/frmacercade.h"
#include "ui/os/window_host.h"

#include <QDialog>
#include <memory>

namespace quilovanta {
class FormView;
}

// The About window, drawn with widgets from its design: the program's title, what the
// game is about, a warning and a picture, with "Aceptar" to close it. A fixed dialog,
// shown without blocking anyone, with no button of its own in the task bar.
class frmacercade : public QDialog {
    Q_OBJECT
public:
    explicit frmacercade(QWidget* parent = nullptr);
    ~frmacercade() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    quilovanta::WindowHost host_;
    quilovanta::behaviour::frmacercade behaviour_;
    // Made after the behaviour and destroyed before it.
    std::unique_ptr<quilovanta::FormView> view_;
};
