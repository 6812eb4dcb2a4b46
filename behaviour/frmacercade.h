#pragma once

#include "behaviour/host.h"
#include "behaviour/window.h"

namespace quilovanta::behaviour {

namespace acercade {
// The controls, by their design names, in their stored order.
inline constexpr int Picture1 = 0;
inline constexpr int cmdOK = 1;
inline constexpr int Line1 = 2; // element 1 of the control array Line1, its only element
inline constexpr int lblDescription = 3;
inline constexpr int lblTitle = 4;
inline constexpr int lblDisclaimer = 5;

const WindowDesign& design();
} // namespace acercade

// The About window: the program's title, what the game is about, a warning and a
// picture, with "Aceptar" to close it.
class frmacercade final : public Window {
public:
    explicit frmacercade(Host& host);

    // Loads the window (Form_Load) and gives the focus to "Aceptar", as it opens.
    void open();

protected:
    void clicked(int control) override;
    void chosen(int) override {}
    void changed(int) override {}

private:
    void Form_Load();
    void cmdOK_Click();

    Host& host_;
};

} // namespace quilovanta::behaviour
