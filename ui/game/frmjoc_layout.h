#pragma once

#include "ui/forms/twips.h"

#include <QColor>
#include <QProxyStyle>
#include <QRect>
#include <QSize>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quilovanta {
class Announcer;
class FixedTextColours;
} // namespace quilovanta

namespace quilovanta::game {

// The client area below the menu bar: 7605 x 5760 twips.
QSize clientAreaSize();

inline constexpr int kRows = 10; // guess rows 1 to 10
inline constexpr int kBoxes = 4; // boxes of a row, index 3 leftmost, 0 rightmost

// The fore colour of the "Morts" counts: a fixed stand-in for the system's desktop
// colour (system colour 1), which this platform does not name.
QColor desktopColour();
QColor ferritsRed();    // the "Ferits" counts and the reminder
QColor exactBoxGreen(); // an exactly placed digit, in easy mode
QColor resetBoxWhite(); // the boxes' background after the new-game reset

// Gives `widget` a fixed background colour in every colour group, Disabled included,
// so that a disabled box shows it too, and black text in every group, so that what the
// box holds reads on that background whatever the colour scheme (a dark scheme's light
// text would all but vanish on the white or the green).
void setBoxBackground(QWidget* widget, const QColor& colour);

// Masks the code boxes with "*" instead of the platform's bullet.
class PasswordStarStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// The controls of the game window's client area, by their design names. Arrays of
// boxes and labels are indexed as in the design: Txtnum[i] is Txtnum(i), Txtjugada[N - 1][i]
// is TxtjugadaN(i), and Label[k], Lblmorts[k], Lblferits[k] belong to row k + 1.
struct FrmJocControls {
    QPushButton* Cmdinici = nullptr;
    QLineEdit* txtguanyades = nullptr;
    QLineEdit* txtperdudes = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frmsolucio = nullptr;
    QPushButton* CmdSolucio = nullptr;
    QGroupBox* Frmqualificacio = nullptr;
    QLabel* Lblqualificacio = nullptr;
    QGroupBox* Frmpartides = nullptr;
    QPushButton* Cmdyes = nullptr;
    QPushButton* Cmdno = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Lblrecordatori = nullptr;
    std::array<QLineEdit*, kBoxes> Txtnum{};
    std::array<std::array<QLineEdit*, kBoxes>, kRows> Txtjugada{};
    std::array<QLabel*, kRows> Label{};
    std::array<QLabel*, kRows> Lblmorts{};
    std::array<QLabel*, kRows> Lblferits{};
    // Not a control of the design: it draws nothing and carries the news of a game's
    // end to a screen reader.
    Announcer* announcer = nullptr;
};

// Creates every control of the client area in its design state, children of `client`,
// and chains the focus order. The code boxes take `codeBoxStyle`, which the caller owns;
// the counts and the reminder take their fixed colours through `textColours`.
FrmJocControls buildClientArea(QWidget* client, QStyle* codeBoxStyle,
                               FixedTextColours& textColours);

} // namespace quilovanta::game
