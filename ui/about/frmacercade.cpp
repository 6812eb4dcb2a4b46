#include "ui/about/frmacercade.h"

#include "assets/assets.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/form_view.h"
#include "ui/forms/twips.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// A dialog frame with only the close button. A Qt::Dialog without a parent is still
// marked transient for the application's group on X11, which keeps it out of the
// task bar while leaving it the normal title bar.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

frmacercade::frmacercade(QWidget* parent)
    : QDialog(parent, kFixedDialog), host_(this, nullptr), behaviour_(host_) {
    // Keeps the labels' black text legible in any colour scheme.
    view_ = std::make_unique<quilovanta::FormView>(this, this, behaviour_,
                                                   *new quilovanta::FixedTextColours(this));
    setWindowIcon(quilovanta::assets::programIcon());
    const quilovanta::behaviour::Twips& area = behaviour_.design().client;
    setFixedSize(quilovanta::sizeFromTwips(area.width, area.height));
    setSizeGripEnabled(false);
    behaviour_.open();
}

frmacercade::~frmacercade() = default;

void frmacercade::keyPressEvent(QKeyEvent* event) {
    // "Aceptar" is the cancel button too: Esc clicks it.
    if (QAbstractButton* cancel = view_->cancelButton();
        cancel != nullptr && event->matches(QKeySequence::Cancel)) {
        cancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
