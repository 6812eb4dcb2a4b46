#pragma once

#include "behaviour/frmjoc_design.h"
#include "behaviour/host.h"
#include "behaviour/window.h"
#include "core/number.h"
#include "core/random.h"
#include "core/state.h"

#include <memory>

namespace quilovanta::behaviour {

// The game window's behaviour: the board of guess rows, the hidden code, the end-of-game
// panel, the tallies and the menus, with the handlers that apply the rules to them.
class FrmJoc final : public Window {
public:
    explicit FrmJoc(Host& host);

    // Loads the window (Form_Load) and gives the focus to "&INICI JOC", as it opens.
    void open();

    // The seven fields of the game state, for reading.
    const GameState& state() const { return state_; }

protected:
    void clicked(int control) override;
    void chosen(int menu) override;
    void changed(int control) override;

private:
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
    void showPanel(TextView verdict);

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

    void setSettingsMenusEnabled(bool enabled);
    // What a screen reader hears: the news the focus brings into a row's first box, the
    // tallies' values and the end of a game.
    void openWithNews(int row, const Text& news);
    void nameTalliesByValue();
    void announceGameOver(int row);

    Host& host_;
    GameState state_;
    std::unique_ptr<UniformSource> source_;
};

} // namespace quilovanta::behaviour
