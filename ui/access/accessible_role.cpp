#include "ui/access/accessible_role.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace quilovanta {

namespace {

constexpr const char* kRoleProperty = "quilovanta_accessibleRole";
constexpr const char* kTextlessProperty = "quilovanta_textOffAccessibilityBus";

// A line edit seen without Qt's text interface. Qt's bridge to the accessibility bus
// sends text, caret and selection events only for objects that have one, and a client
// can ask for the text only through it.
class TextlessBox final : public QAccessibleWidget {
public:
    explicit TextlessBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* box = static_cast<const QLineEdit*>(widget());
        state.editable = !box->isReadOnly();
        state.passwordEdit = box->echoMode() != QLineEdit::Normal;
        return state;
    }

    // The value is what the box shows, for a client that asks for it (UI Automation's
    // Value pattern, which a Windows screen reader reads after the name and would call
    // "blank" if it were empty while the screen shows a number); a password box shows
    // nothing. The accessibility bus on Linux carries no such value.
    QString text(QAccessible::Text kind) const override {
        const auto* box = static_cast<const QLineEdit*>(widget());
        if (kind == QAccessible::Value)
            return box->echoMode() == QLineEdit::Normal ? box->displayText() : QString();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* chosenAccessible(const QString& /*className*/, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    if (object->property(kTextlessProperty).toBool())
        if (auto* box = qobject_cast<QLineEdit*>(object))
            return new TextlessBox(box);
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

void installFactoryOnce() {
    static const bool installed = (QAccessible::installFactory(chosenAccessible), true);
    static_cast<void>(installed);
}

// Qt keeps the first accessible object it builds for a widget, and merely setting its
// geometry or font may build one: dropping it lets the next request build the chosen one.
void rebuildAccessible(QWidget* widget) {
    if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installFactoryOnce();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    rebuildAccessible(widget);
}

void keepTextOffAccessibilityBus(QLineEdit* box) {
    installFactoryOnce();
    box->setProperty(kTextlessProperty, true);
    rebuildAccessible(box);
}

} // namespace quilovanta
