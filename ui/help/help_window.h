#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quilovanta {

// The program's help window: a browser for the help document, with buttons to go back
// and to return to the contents page. It is a top-level window of its own, with no
// owner, and it does not keep the program running once the program's last window has
// closed. Closing it only hides it, so it can be shown again.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows the contents page at the top, with no history behind it.
    void showContents(const QUrl& contents);
    // Says plainly that the named help file was not found.
    void showNotFound(const QString& helpFile);

private:
    void follow(const QUrl& link);

    QUrl contents_;
    bool showingNotFound_ = false; // the browser shows the message, whatever its source
    QTextBrowser* browser_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
};

} // namespace quilovanta
