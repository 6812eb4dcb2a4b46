/*
 * Builds the game window's menu bar from its design: a file menu with one item, a game menu
 * holding three submenus of checkable items, and a help menu with two items. Every menu and item
 * comes back in a FrmJocMenus, so that the caller can connect them.
 */
#include "ui/game/frmjoc_menus.h"

#include "ui/forms/controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quilovanta::game {

namespace {

// The object name is the design name, so each menu can be looked up by it, as the controls are.
QMenu* makeMenu(QWidget* parent, const QString& name, const QString& title) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(name);
    return menu;
}

// Plain command items take the defaults; only the items that carry a check mark pass both flags.
QAction* makeItem(QMenu* menu, const QString& name, const QString& caption, bool checkable = false,
                  bool checked = false) {
    QAction* item = menu->addAction(caption); // owned by the menu
    item->setObjectName(name);
    item->setCheckable(checkable);
    item->setChecked(checked);
    return item;
}

} // namespace

FrmJocMenus buildMenus(QMenuBar* bar) {
    FrmJocMenus m;
    m.MNUFITXER = makeMenu(bar, "MNUFITXER", "Fitxer");
    m.MNUEND = makeItem(m.MNUFITXER, "MNUEND", "End");
    // The order of the addMenu calls sets the left-to-right order on the bar: Fitxer, Joc, Ajuda.
    bar->addMenu(m.MNUFITXER);

    m.MNUJOC = makeMenu(bar, "MNUJOC", "Joc");
    m.MNUJUGADES = makeMenu(m.MNUJOC, "MNUJUGADES", "Nº de jugades");
    // This runs once per array slot, ten times. Only n == 5 starts checked. No action group is
    // made here, so checking one of these items does not by itself clear the others.
    for (int n = 1; n <= static_cast<int>(m.numero.size()); ++n)
        m.numero[n - 1] =
            makeItem(m.MNUJUGADES, indexedName("numero", n), QString::number(n), true, n == 5);
    m.MNUJOC->addMenu(m.MNUJUGADES);
    m.MNUMODE = makeMenu(m.MNUJOC, "MNUMODE", "Generar nombre");
    // The slots are indexed from 0, but the names are made from 1 and 2, matching the design's
    // MNUGENERA(1) and MNUGENERA(2).
    m.MNUGENERA[0] = makeItem(m.MNUMODE, indexedName("MNUGENERA", 1), "Manual", true, false);
    m.MNUGENERA[1] = makeItem(m.MNUMODE, indexedName("MNUGENERA", 2), "Automatic", true, true);
    m.MNUJOC->addMenu(m.MNUMODE);
    m.MNUDIFICULTAT = makeMenu(m.MNUJOC, "MNUDIFICULTAT", "Dificultat");
    m.MNUDIFICIL = makeItem(m.MNUDIFICULTAT, "MNUDIFICIL", "Dificil", true, true);
    m.MNUFACIL = makeItem(m.MNUDIFICULTAT, "MNUFACIL", "Facil", true, false);
    m.MNUJOC->addMenu(m.MNUDIFICULTAT);
    bar->addMenu(m.MNUJOC);

    m.MNUAJUDA = makeMenu(bar, "MNUAJUDA", "Ajuda");
    m.MNUINSTRUCCIONS = makeItem(m.MNUAJUDA, "MNUINSTRUCCIONS", "Instruccions");
    m.MNUREFERENT = makeItem(m.MNUAJUDA, "MNUREFERENT", "Referent a...");
    bar->addMenu(m.MNUAJUDA);
    return m;
}

} // namespace quilovanta::game
