#include "ui/access/announcer.h"

#include "ui/access/accessible_role.h"
#include "ui/os/this_os.h"

#include <QAccessible>

namespace quilovanta {

Announcer::Announcer(QWidget* parent, const QString& name, const QString& description)
    : QWidget(parent), restingName_(name), restingDescription_(description) {
    // The role first: setting the name builds the accessible object.
    setAccessibleRole(this, QAccessible::Notification);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(name);
    setAccessibleDescription(description);
    hide();
}

void Announcer::announce(const QString& news) {
    // Hidden first, so that showing it again (before Qt 6.8) is news every time.
    hide();
    setAccessibleName(news);
    // A screen reader adds the description to the name unless the name holds it.
    setAccessibleDescription(news);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 passes news on as such: an AT-SPI announcement on Linux, a UI Automation
    // notification on Windows, where its bridge no longer turns a value change into one.
    // The object stays hidden: shown, it would be said a second time.
    QAccessibleAnnouncementEvent event(this, news);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    show();
    this_os::announce(this, news);
#endif
}

void Announcer::silence() {
    hide();
    setAccessibleName(restingName_);
    setAccessibleDescription(restingDescription_);
}

} // namespace quilovanta
