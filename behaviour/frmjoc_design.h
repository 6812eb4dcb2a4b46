#pragma once

#include "behaviour/design.h"

// The game window's design, and the numbers by which its controls and menus are known:
// control N is frmJocDesign().controls[N], menu N is frmJocDesign().menus[N].
namespace quilovanta::behaviour::frmjoc {

inline constexpr int kRows = 10; // guess rows 1 to 10
inline constexpr int kBoxes = 4; // boxes of a row, index 3 leftmost, 0 rightmost

// The controls, by their design names. Arrays are indexed as in the design: Txtnum(i),
// Txtjugada(N, i) for TxtjugadaN(i), and Label(k), Lblmorts(k), Lblferits(k) for row k + 1.
inline constexpr int Cmdinici = 0;
inline constexpr int txtguanyades = 1;
inline constexpr int txtperdudes = 2;
inline constexpr int Label1 = 3;
inline constexpr int Label2 = 4;
inline constexpr int Frmsolucio = 5;
inline constexpr int CmdSolucio = 6;
inline constexpr int Frmqualificacio = 7;
inline constexpr int Lblqualificacio = 8;
inline constexpr int Frmpartides = 9;
inline constexpr int Cmdyes = 10;
inline constexpr int Cmdno = 11;
inline constexpr int Label3 = 12;
inline constexpr int Lblrecordatori = 13;
constexpr int Txtnum(int index) {
    return 14 + index;
}
constexpr int Txtjugada(int row, int index) {
    return 18 + (row - 1) * kBoxes + index;
}
constexpr int Label(int k) {
    return 58 + 3 * k;
}
constexpr int Lblmorts(int k) {
    return 59 + 3 * k;
}
constexpr int Lblferits(int k) {
    return 60 + 3 * k;
}
inline constexpr int kControls = 88;

constexpr bool isGuessBox(int control) {
    return control >= Txtjugada(1, 0) && control <= Txtjugada(kRows, kBoxes - 1);
}
constexpr int rowOf(int guessBox) {
    return (guessBox - Txtjugada(1, 0)) / kBoxes + 1;
}
constexpr int indexOf(int guessBox) {
    return (guessBox - Txtjugada(1, 0)) % kBoxes;
}

// The menus and their items, in menu order.
inline constexpr int MNUFITXER = 0;
inline constexpr int MNUEND = 1;
inline constexpr int MNUJOC = 2;
inline constexpr int MNUJUGADES = 3;
constexpr int numero(int index) { // index 1 to 10
    return 3 + index;
}
inline constexpr int MNUMODE = 14;
constexpr int MNUGENERA(int index) { // index 1 "Manual", 2 "Automatic"
    return 14 + index;
}
inline constexpr int MNUDIFICULTAT = 17;
inline constexpr int MNUDIFICIL = 18;
inline constexpr int MNUFACIL = 19;
inline constexpr int MNUAJUDA = 20;
inline constexpr int MNUINSTRUCCIONS = 21;
inline constexpr int MNUREFERENT = 22;
inline constexpr int kMenus = 23;

// A screen reader counts the four boxes of a row from the left, 1 to 4, in the order
// they are filled: index 3 is the first box, index 0 the fourth.
constexpr int positionFromLeft(int index) {
    return kBoxes - index;
}

const WindowDesign& design();

} // namespace quilovanta::behaviour::frmjoc
