#pragma once

#include "ui/os/services.h"

#include <QWidget>

class QLabel;
class QPushButton;
namespace quilovanta {
class PictureBox;
}

// The start window, the first window of the program: its title, a picture and two
// lines of text, with "&Entrar", which opens the game window in its place, and
// "&Sortir", which ends the program. Resizing it leaves the controls where they are.
class frmInici : public QWidget {
    Q_OBJECT
public:
    explicit frmInici(quilovanta::Services& services, QWidget* parent = nullptr);

private:
    void CmdEntrar_Click();
    void CmdSortir_Click();

    quilovanta::Services& services_;
    // The controls, by their design names, in their focus order.
    QLabel* const Label1;
    QPushButton* const CmdEntrar;
    QPushButton* const CmdSortir;
    QLabel* const Label2;
    QLabel* const Label3;
    quilovanta::PictureBox* const Picture1;
};
