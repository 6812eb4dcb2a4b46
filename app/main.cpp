#include "ui/forms/windows.h"
#include "ui/help/help_window_viewer.h"
#include "ui/os/display_guard.h"
#include "ui/os/services.h"
#include "ui/os/this_os.h"
#include "ui/start/frminici.h"

#include <QApplication>

#include <optional>

namespace {

// The application object, made under a guard that turns "no display" into one clear
// line and a non-zero exit instead of an abort.
QApplication& makeApplication(std::optional<QApplication>& app, int& argc, char* argv[]) {
    const quilovanta::DisplayGuard guard("quilovanta");
    return app.emplace(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // The windows name the desktop entry they belong to (where the system has one), so
    // that a desktop ties them to its launcher, name and icon.
    quilovanta::this_os::nameApplication(QStringLiteral(QUILOVANTA_APP_ID));
    std::optional<QApplication> holder;
    QApplication& app = makeApplication(holder, argc, argv);
    quilovanta::this_os::chooseStyle();

    quilovanta::QtProgramEnd programEnd;
    quilovanta::QtMessageBox messages;
    quilovanta::HelpWindowViewer help(quilovanta::HelpWindowViewer::defaultLocations());
    quilovanta::Services services{programEnd, messages, help, quilovanta::newClockSeededSource};

    quilovanta::showOwnWindow<frmInici>(services);
    const int status = app.exec();
    // "End", "&No" and "&Sortir" leave the loop with windows still open.
    quilovanta::destroyOpenWindows();
    return status;
}
