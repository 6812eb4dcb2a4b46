#include "ui/help/help_window.h"

#include "assets/assets.h"
#include "ui/access/access_key.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quilovanta {

HelpWindow::HelpWindow()
    : browser_(new QTextBrowser(this)),
      contentsButton_(new QPushButton(QStringLiteral("&Contingut"), this)),
      backButton_(new QPushButton(QStringLiteral("&Enrere"), this)) {
    setWindowTitle(QStringLiteral("Ajuda de Quilovanta"));
    setWindowIcon(assets::programIcon());
    // Help is a companion, not a reason to stay running: once the game's last window
    // closes, the program ends even while help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    browser_->setAccessibleName(QStringLiteral("Text de l'ajuda"));
    // Links are followed here, by follow(), so that none leads out of the help.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);

    clickAtOnceOnAccessKey(contentsButton_);
    clickAtOnceOnAccessKey(backButton_);
    backButton_->setEnabled(false);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { showContents(contents_); });

    auto* const buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch();
    auto* const layout = new QVBoxLayout(this);
    layout->addLayout(buttons); // the layout takes ownership
    layout->addWidget(browser_);
    browser_->setFocus();
}

void HelpWindow::showContents(const QUrl& contents) {
    contents_ = contents;
    contentsButton_->setEnabled(true);
    const auto document = [](const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); };
    const bool sameDocument = document(browser_->source()) == document(contents);
    browser_->setSource(contents); // another document is read; this one returns to the top
    // setSource() keeps the page it takes for the one already shown, while the screen
    // may hold the not-found message instead: then the document is read again. It is
    // not read again when it is on the screen: reading it lays the whole document out
    // anew, which is most of what opening the window costs.
    if (sameDocument && showingNotFound_)
        browser_->reload();
    showingNotFound_ = false;
    browser_->clearHistory();
}

void HelpWindow::showNotFound(const QString& helpFile) {
    contents_.clear();
    showingNotFound_ = true;
    contentsButton_->setEnabled(false);
    browser_->setHtml(QStringLiteral("<p>No s'ha trobat el fitxer d'ajuda «%1».</p>")
                          .arg(helpFile.toHtmlEscaped()));
    browser_->clearHistory();
}

void HelpWindow::follow(const QUrl& link) {
    // Only pages beside the contents page are shown; links leading anywhere else, on the
    // network or elsewhere on disk, are ignored.
    const auto folder = [](const QUrl& url) {
        return url.adjusted(QUrl::RemoveFilename | QUrl::RemoveFragment | QUrl::RemoveQuery);
    };
    if (!contents_.isEmpty() && folder(link) == folder(contents_))
        browser_->setSource(link);
}

} // namespace quilovanta
