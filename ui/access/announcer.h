#pragma once

#include <QWidget>

namespace quilovanta {

// Tells a screen reader news that no focus move carries, the moment it happens: an
// object with the notification role that holds the news as its name. With Qt 6.8 or
// later it announces the news through Qt's announcement event; with an older Qt it is
// shown with it, which screen readers speak at once (see announce). It takes no room and
// draws nothing, so the window looks the same; between two pieces of news it is hidden.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    Announcer(QWidget* parent, const QString& name, const QString& description);

    // Gives the object `news` as its accessible name (and description, which a screen
    // reader then leaves out) and announces it: with Qt 6.8 or later as an announcement;
    // before, by showing the object, hidden first if it was shown, so that the screen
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
