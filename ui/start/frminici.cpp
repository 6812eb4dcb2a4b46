#include "ui/start/frminici.h"

#include "assets/assets.h"
#include "ui/access/accessible_role.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/controls.h"
#include "ui/forms/form_view.h"
#include "ui/forms/twips.h"

frmInici::frmInici(quilovanta::Services& services, QWidget* parent)
    : QWidget(parent, quilovanta::kSizableWindowWithoutMaximise), host_(this, &services),
      behaviour_(host_) {
    // Announced as a window, as the game window is, rather than as an anonymous filler;
    // before anything builds the window's accessible object.
    quilovanta::setAccessibleRole(this, QAccessible::Window);
    setWindowIcon(quilovanta::assets::programIcon());
    view_ = std::make_unique<quilovanta::FormView>(this, this, behaviour_,
                                                   *new quilovanta::FixedTextColours(this));
    const quilovanta::behaviour::Twips& area = behaviour_.design().client;
    resize(quilovanta::sizeFromTwips(area.width, area.height));
    behaviour_.open();
}

frmInici::~frmInici() = default;
