#include "ui/platform/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace quilovanta {

namespace {

constexpr const char* kRoleProperty = "quilovanta_accessibleRole";

QAccessibleInterface* widgetWithChosenRole(const QString& /*className*/, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool factoryInstalled = (QAccessible::installFactory(widgetWithChosenRole), true);
    static_cast<void>(factoryInstalled);
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace quilovanta
