#pragma once

#include <QWidget>

namespace quilovanta {

// Tells a screen reader news that no focus move carries, the moment it happens: an
// object with the notification role, which screen readers speak as soon as it is
// shown. It takes no room and draws nothing, so the window looks the same; between two
// pieces of news it stays hidden.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    Announcer(QWidget* parent, const QString& name, const QString& description);

    // Shows `news` as the object's accessible name (and description, which a screen
    // reader then leaves out), hiding it first if it was shown, so that the screen
    // reader hears it every time.
    void announce(const QString& news);
    // Hides the object until the next piece of news; its name and description go back
    // to the ones it was made with.
    void silence();

private:
    QString restingName_;
    QString restingDescription_;
};

} // namespace quilovanta
