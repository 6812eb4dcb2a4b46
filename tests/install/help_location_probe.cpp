// Installed beside the program by the install test (never shipped), this asks the help
// layer where it looks when it runs from <prefix>/bin, and checks that the installed
// data folder comes first and serves the document the game asks for on its own.
//
//   quilovanta_help_location_probe <prefix>

#include "ui/help/help_window_viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quilovanta_help_location_probe <prefix>\n";
        return 2;
    }

    // The program's own folder is known with links resolved, so the prefix is too.
    const QString prefix = QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath();
    const QString installed = prefix + QStringLiteral("/share/quilovanta/help");
    const QStringList locations = quilovanta::HelpWindowViewer::defaultLocations();
    if (locations.value(0) != installed) {
        err << "the help is looked for in " << locations.join(u',') << ", not first in "
            << installed << '\n';
        return 1;
    }

    quilovanta::HelpWindowViewer installedOnly({installed});
    if (!installedOnly.showContents(nullptr, QStringLiteral("ajuda.hlp"))) {
        err << "the help document is not found in " << installed << '\n';
        return 1;
    }
    return 0;
}
