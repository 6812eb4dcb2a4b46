#include "ui/platform/command_button.h"

#include <QShortcutEvent>

namespace quilovanta {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

bool CommandButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* const shortcut = static_cast<const QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous() && shortcut->key() == this->shortcut()) {
            click(); // does nothing while the button is disabled
            return true;
        }
    }
    return QPushButton::event(event);
}

} // namespace quilovanta
