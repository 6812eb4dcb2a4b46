#pragma once

#include "behaviour/host.h"
#include "behaviour/window.h"

namespace quilovanta::behaviour {

namespace frminici {
// The controls, by their design names, in the order they are made.
inline constexpr int Label1 = 0;
inline constexpr int CmdEntrar = 1;
inline constexpr int CmdSortir = 2;
inline constexpr int Label2 = 3;
inline constexpr int Label3 = 4;
inline constexpr int Picture1 = 5;

const WindowDesign& design();
} // namespace frminici

// The start window, the first window of the program: "&Entrar" opens the game window in
// its place, and "&Sortir" ends the program.
class frmInici final : public Window {
public:
    explicit frmInici(Host& host);

    // Gives the focus to "&Entrar", the first control that can hold it, as it opens.
    void open();

protected:
    void clicked(int control) override;
    void chosen(int) override {}
    void changed(int) override {}

private:
    void CmdEntrar_Click();
    void CmdSortir_Click();

    Host& host_;
};

} // namespace quilovanta::behaviour
