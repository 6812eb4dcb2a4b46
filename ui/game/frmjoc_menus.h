#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace quilovanta::game {

// The game window's menus, by their design names. Item arrays are indexed from 1 in
// the design: numero[n - 1] is numero(n), MNUGENERA[n - 1] is MNUGENERA(n).
struct FrmJocMenus {
    QMenu* MNUFITXER = nullptr;
    QAction* MNUEND = nullptr;
    QMenu* MNUJOC = nullptr;
    QMenu* MNUJUGADES = nullptr;
    std::array<QAction*, 10> numero{};
    QMenu* MNUMODE = nullptr;
    std::array<QAction*, 2> MNUGENERA{};
    QMenu* MNUDIFICULTAT = nullptr;
    QAction* MNUDIFICIL = nullptr;
    QAction* MNUFACIL = nullptr;
    QMenu* MNUAJUDA = nullptr;
    QAction* MNUINSTRUCCIONS = nullptr;
    QAction* MNUREFERENT = nullptr;
};

// Fills `bar` with the menus in their design state: everything enabled, the check
// marks on "5", "Automatic" and "Dificil".
FrmJocMenus buildMenus(QMenuBar* bar);

} // namespace quilovanta::game
