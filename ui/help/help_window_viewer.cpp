#include "ui/help/help_window_viewer.h"

#include "ui/help/help_window.h"
#include "ui/os/this_os.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace quilovanta {

namespace {

// A help file may only be named, never pointed at: a name with a directory part, a
// drive or resource prefix, or a way up the tree is refused.
bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(u':') && !name.contains(QStringLiteral("..")) &&
           !QDir::isAbsolutePath(name);
}

// The game asks for its help by the old Windows help file name, "ajuda.hlp"; the
// document that stands for it is the HTML page of the same base name, "ajuda.html".
QString documentName(const QString& helpFile) {
    static const QString oldSuffix = QStringLiteral(".hlp");
    if (helpFile.endsWith(oldSuffix, Qt::CaseInsensitive))
        return helpFile.chopped(oldSuffix.size()) + QStringLiteral(".html");
    return helpFile;
}

// The document's address for the browser, so that its links resolve beside it.
QUrl documentUrl(const QString& path) {
    if (path.startsWith(u':'))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

// The first document by that name in the locations, or an empty address.
QUrl findDocument(const QString& helpFile, const QStringList& locations) {
    if (!isBareName(helpFile))
        return {};
    const QString name = documentName(helpFile);
    for (const QString& location : locations) {
        if (QDir::isRelativePath(location))
            continue;
        const QFileInfo file(QDir(location).filePath(name));
        if (file.isFile() && file.isReadable())
            return documentUrl(file.absoluteFilePath());
    }
    return {};
}

} // namespace

HelpWindowViewer::HelpWindowViewer(QStringList locations) : locations_(std::move(locations)) {}

HelpWindowViewer::~HelpWindowViewer() = default;

QStringList HelpWindowViewer::defaultLocations() {
    return {this_os::installedHelpFolder(), QStringLiteral(":/quilovanta/help")};
}

bool HelpWindowViewer::showContents(QWidget* /*onBehalfOf: the help window has no owner*/,
                                    const QString& helpFile) {
    HelpWindow& help = window();
    const QUrl contents = findDocument(helpFile, locations_);
    if (contents.isEmpty())
        help.showNotFound(helpFile);
    else
        help.showContents(contents);

    help.setWindowState(help.windowState() & ~Qt::WindowMinimized);
    help.show();
    help.raise();
    help.activateWindow();
    return !contents.isEmpty();
}

HelpWindow& HelpWindowViewer::window() {
    if (!window_)
        window_ = std::make_unique<HelpWindow>();
    return *window_;
}

} // namespace quilovanta
