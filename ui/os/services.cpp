#include "ui/os/services.h"

#include <QApplication>
#include <QMessageBox>

namespace quilovanta {

void QtProgramEnd::endNow() {
    // Leaving the event loop runs nothing else: no close or hide handler of any
    // window, and no event still queued. main() then tears the windows down.
    QCoreApplication::exit(0);
}

void QtMessageBox::showInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // A screen reader says an alert's description when it opens. Without one, Orca 48
    // reads the box's text from its labels, but leaves out any of under three words,
    // such as a code alone.
    box.setAccessibleDescription(text);
    box.exec();
}

std::unique_ptr<UniformSource> newClockSeededSource() {
    return std::make_unique<SeededSource>(SeededSource::fromClock());
}

} // namespace quilovanta
