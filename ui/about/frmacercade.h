#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
namespace quilovanta {
class FixedTextColours;
class PictureBox;
} // namespace quilovanta

// The About window: the program's title, what the game is about, a warning and a
// picture, with "Aceptar" to close it. A fixed dialog, shown without blocking anyone,
// with no button of its own in the task bar.
class frmacercade : public QDialog {
    Q_OBJECT
public:
    explicit frmacercade(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();

    // Keeps the labels' black text legible in any colour scheme.
    quilovanta::FixedTextColours* const textColours;
    // The controls, by their design names, in their stored order.
    quilovanta::PictureBox* const Picture1;
    QPushButton* const cmdOK;
    QFrame* const Line1; // element 1 of the control array Line1, its only element
    QLabel* const lblDescription;
    QLabel* const lblTitle;
    QLabel* const lblDisclaimer;
};
