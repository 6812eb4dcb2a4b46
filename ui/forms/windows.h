#pragma once

#include <QWidget>

#include <memory>
#include <utility>

namespace quilovanta {

// Creates and shows a top-level window of the program, without an owner and without
// waiting for it. The window owns itself: closing it destroys it, with its controls
// and its state. Windows still open when the program ends are destroyed by
// destroyOpenWindows().
template <class Window, class... Args> Window* showOwnWindow(Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window.release(); // owned by itself from here on
}

// Destroys every top-level window that owns itself and is still there, for a clean
// end after the event loop has been left without closing them.
void destroyOpenWindows();

} // namespace quilovanta
