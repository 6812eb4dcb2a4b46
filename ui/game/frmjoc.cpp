#include "ui/game/frmjoc.h"

#include "assets/assets.h"
#include "behaviour/spoken.h"
#include "ui/access/alt_keys.h"
#include "ui/access/announcer.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/controls.h"
#include "ui/forms/form_view.h"
#include "ui/forms/qt_text.h"
#include "ui/forms/twips.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>

using namespace quilovanta;
namespace frmjoc = quilovanta::behaviour::frmjoc;
namespace spoken = quilovanta::behaviour::spoken;

namespace {

// A guess box is disabled as soon as it takes its entry; the entry stays in the
// ordinary text colour instead of the greyed one, so that it reads clearly on the
// board and on the green of an exact box. Its background is named too, in every
// colour group: a style that draws a disabled box in its own theme (Windows') would
// otherwise put the entry's colour on a background of its choosing.
void keepEntryLegibleWhenDisabled(QWidget* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    box->setPalette(palette);
}

} // namespace

FrmJoc::FrmJoc(Services& services, QWidget* parent)
    : QMainWindow(parent, kSizableWindowWithoutMaximise), host_(this, &services),
      behaviour_(host_) {
    setWindowIcon(assets::programIcon());
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setAccessibleName(toQt(spoken::boardName()));
    client->setAccessibleDescription(toQt(spoken::boardDescription()));
    view_ = std::make_unique<FormView>(this, client, behaviour_, *new FixedTextColours(this),
                                       menuBar());
    for (int row = 1; row <= frmjoc::kRows; ++row) {
        for (int i = 0; i < frmjoc::kBoxes; ++i) {
            QWidget* const box = view_->widget(frmjoc::Txtjugada(row, i));
            keepEntryLegibleWhenDisabled(box);
            refuseTypingWithAlt(static_cast<QLineEdit*>(box));
        }
    }
    // Not a control of the design: it draws nothing and carries the news of a game's end
    // to a screen reader.
    view_->setAnnouncer(
        new Announcer(client, toQt(spoken::announcerName()), toQt(spoken::announcerDescription())));

    // No resize handling: the controls keep their places whatever the window's size.
    // The menu bar is measured in the font the style gives it when it is polished (on
    // Windows, the system's menu font), as the window's layout will measure it.
    QMenuBar* bar = menuBar();
    bar->ensurePolished();
    const behaviour::Twips& area = behaviour_.design().client;
    const QSize clientSize = sizeFromTwips(area.width, area.height);
    resize(clientSize.width(), clientSize.height() + bar->heightForWidth(clientSize.width()));

    behaviour_.open();
}

FrmJoc::~FrmJoc() = default;
