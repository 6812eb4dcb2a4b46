#include "ui/start/frminici.h"

#include "assets/assets.h"
#include "ui/access/accessible_role.h"
#include "ui/forms/controls.h"
#include "ui/forms/fonts.h"
#include "ui/forms/picturebox.h"
#include "ui/forms/twips.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"

#include <QLabel>
#include <QPushButton>

using quilovanta::newButton;
using quilovanta::newLabel;
using quilovanta::rectFromTwips;

frmInici::frmInici(quilovanta::Services& services, QWidget* parent)
    : QWidget(parent, quilovanta::kSizableWindowWithoutMaximise), services_(services),
      Label1(newLabel(this, "Label1", QStringLiteral("Quilovanta"),
                      rectFromTwips(3480, 360, 1695, 495), Qt::AlignLeft,
                      QStringLiteral("Nom del joc"))),
      CmdEntrar(newButton(this, "CmdEntrar", QStringLiteral("&Entrar"),
                          rectFromTwips(3600, 1560, 1575, 495),
                          QStringLiteral("Obre la finestra del joc"))),
      CmdSortir(newButton(this, "CmdSortir", QStringLiteral("&Sortir"),
                          rectFromTwips(3600, 2400, 1575, 495),
                          QStringLiteral("Surt del programa"))),
      Label2(newLabel(this, "Label2", QStringLiteral("Endevina el número amagat"),
                      rectFromTwips(480, 3480, 2055, 255), Qt::AlignLeft,
                      QStringLiteral("Presentació del joc, primera línia"))),
      Label3(newLabel(this, "Label3", QStringLiteral("de quatre xifres. Sort!"),
                      rectFromTwips(360, 3960, 2055, 255), Qt::AlignLeft,
                      QStringLiteral("Presentació del joc, segona línia"))),
      Picture1(quilovanta::newPictureBox(
          this, rectFromTwips(240, 240, 2655, 2775), quilovanta::assets::startPicture(),
          QStringLiteral("Imatge del Quilovanta"),
          QStringLiteral("Una baldufa vermella que gira sota les quatre caselles de la "
                         "combinació amagada"))) {
    // Announced as a window, as the game window is, rather than as an anonymous filler.
    quilovanta::setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("frmInici"));
    setAccessibleDescription(QStringLiteral("Finestra d'inici: entra al joc o surt del programa"));
    setWindowTitle(QStringLiteral("Inici del QuilovAnta"));
    setWindowIcon(quilovanta::assets::programIcon());
    setFont(quilovanta::msSansSerif(8.25));
    Label1->setFont(quilovanta::msSansSerif(13.5, true, true));
    resize(quilovanta::sizeFromTwips(5355, 4560));

    CmdEntrar->setAccessibleName(QStringLiteral("Entrar"));
    CmdSortir->setAccessibleName(QStringLiteral("Sortir"));

    setTabOrder(CmdEntrar, CmdSortir);
    setTabOrder(CmdSortir, Picture1);
    CmdEntrar->setFocus(); // the first control that can hold the focus

    connect(CmdEntrar, &QPushButton::clicked, this, &frmInici::CmdEntrar_Click);
    connect(CmdSortir, &QPushButton::clicked, this, &frmInici::CmdSortir_Click);
}

void frmInici::CmdEntrar_Click() {
    quilovanta::showOwnWindow<FrmJoc>(services_);
    close();
}

void frmInici::CmdSortir_Click() {
    services_.programEnd.endNow();
}
