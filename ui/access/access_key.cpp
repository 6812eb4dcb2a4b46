#include "ui/access/access_key.h"

#include "ui/access/application_filter.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace quilovanta {

namespace {

// One filter for every button, owned by the application. A filter rather than a
// button class of our own: the buttons stay the toolkit's, with nothing more to link
// when the program starts.
class AccessKeyClick final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* const button = static_cast<QAbstractButton*>(watched);
        const auto* const shortcut = static_cast<const QShortcutEvent*>(event);
        if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut())
            return false; // the toolkit moves the focus
        button->click();  // does nothing while the button is disabled
        return true;
    }
};

} // namespace

void clickAtOnceOnAccessKey(QAbstractButton* button) {
    button->installEventFilter(applicationFilter<AccessKeyClick>());
}

} // namespace quilovanta
