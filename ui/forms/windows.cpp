#include "ui/forms/windows.h"

#include <QApplication>
#include <QList>
#include <QPointer>

namespace quilovanta {

void destroyOpenWindows() {
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->testAttribute(Qt::WA_DeleteOnClose))
            open.append(window);
    // Destroying one window may destroy another it owns: QPointer notices.
    for (const QPointer<QWidget>& window : open)
        delete window.data();
}

} // namespace quilovanta
