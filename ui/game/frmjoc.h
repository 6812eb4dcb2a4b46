#pragma once

#include "core/number.h"
#include "core/random.h"
#include "core/state.h"
#include "ui/game/frmjoc_layout.h"
#include "ui/game/frmjoc_menus.h"
#include "ui/os/services.h"

#include <QMainWindow>
#include <memory>

class QLineEdit;

// The game window: the board of guess rows, the hidden code, the end-of-game panel, the
// tallies and the menus. It lays its controls out, connects them and holds the handlers;
// the rules themselves come from the core.
class FrmJoc : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmJoc(quilovanta::Services& services, QWidget* parent = nullptr);

    // The seven fields of the game state, for reading.
    const quilovanta::GameState& state() const { return state_; }

private:
    using Number = quilovanta::Number;

    void connectHandlers();

    // Load, start and the board.
    void Form_Load();
    void Cmdinici_Click();
    // One named entry point per guess row, each receiving the index of the box whose
    // text changed; all of them run the one row handler, rowChange().
    void Txtjugada1_Change(Number Index);
    void Txtjugada2_Change(Number Index);
    void Txtjugada3_Change(Number Index);
    void Txtjugada4_Change(Number Index);
    void Txtjugada5_Change(Number Index);
    void Txtjugada6_Change(Number Index);
    void Txtjugada7_Change(Number Index);
    void Txtjugada8_Change(Number Index);
    void Txtjugada9_Change(Number Index);
    void Txtjugada10_Change(Number Index);
    void rowChange(int row, Number Index);
    void comprueba();
    void showPanel(const QString& verdict);

    // End of game, new game and solution.
    void Cmdyes_Click();
    void cmdno_Click();
    void CmdSolucio_Click();
    void renacimiento();

    // Menus.
    void numero_Click(Number index);
    void MNUGENERA_Click(Number index);
    void MNUDIFICIL_Click();
    void MNUFACIL_Click();
    void MNUEND_Click();
    void MNUINSTRUCCIONS_Click();
    void MNUREFERENT_Click();

    // Box `index` (0 rightmost .. 3 leftmost) of guess row `row` (1 to 10).
    QLineEdit* box(int row, int index) const;
    void setSettingsMenusEnabled(bool enabled);
    // What a screen reader hears: the news the focus brings into a row's first box, the
    // tallies' values and the end of a game (texts in ui/game/spoken.h).
    void openWithNews(int row, const QString& news);
    void nameTalliesByValue();
    void announceGameOver(int row);

    quilovanta::Services& services_;
    quilovanta::GameState state_;
    std::unique_ptr<quilovanta::UniformSource> source_;
    quilovanta::game::FrmJocControls c_;
    quilovanta::game::FrmJocMenus m_;
};
