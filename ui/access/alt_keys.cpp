#include "ui/access/alt_keys.h"

#include "ui/access/application_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quilovanta {

namespace {

// One filter for every guess box, owned by the application, as the access keys' is.
class AltTypingFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const bool withAlt = modifiers.testFlag(Qt::AltModifier);
        const bool altGr = withAlt && modifiers.testFlag(Qt::ControlModifier);
        if (withAlt && !altGr && !key->text().isEmpty())
            return true; // taken here: the box types nothing
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void refuseTypingWithAlt(QLineEdit* box) {
    box->installEventFilter(applicationFilter<AltTypingFilter>());
}

} // namespace quilovanta
