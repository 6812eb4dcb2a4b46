// Installed beside the program by the install tests (never shipped), this asks the help
// layer where it looks when it runs from the program's folder, and checks that the
// installed help folder comes first and serves the document the game asks for on its own.
//
//   quilovanta_help_location_probe <installed help folder>

#include "ui/help/help_window_viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quilovanta_help_location_probe <installed help folder>\n";
        return 2;
    }

    // The program's own folder is known with links resolved, so the help folder is too.
    const QString installed = QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath();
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
