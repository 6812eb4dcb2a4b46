#pragma once

#include "ui/os/services.h"

#include <QStringList>
#include <memory>

namespace quilovanta {

class HelpWindow;

// Shows the program's help in a window of its own, since the desktop offers no help
// viewer to hand it to. The help file is named without a directory and looked for only
// in the program's own data locations.
//
// The viewer owns its one help window and must be destroyed before the application
// object, as main() does by declaring it after QApplication.
class HelpWindowViewer final : public HelpViewer {
public:
    // `locations` are the folders searched, in order. Relative ones are ignored, so the
    // working directory is never searched.
    explicit HelpWindowViewer(QStringList locations);
    ~HelpWindowViewer() override;
    HelpWindowViewer(const HelpWindowViewer&) = delete;
    HelpWindowViewer& operator=(const HelpWindowViewer&) = delete;

    // The installed data folder, then the document compiled into the program.
    static QStringList defaultLocations();

    // Opens the help window, or brings it forward, at the contents page. When the file
    // cannot be found, the window says so and the answer is false.
    bool showContents(QWidget* onBehalfOf, const QString& helpFile) override;

private:
    HelpWindow& window();

    QStringList locations_;
    std::unique_ptr<HelpWindow> window_;
};

} // namespace quilovanta
