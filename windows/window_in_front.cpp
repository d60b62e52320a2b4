#include "windows/window_in_front.h"

#include <QWidget>
#include <QWindow>

namespace pelkora {

void leaveStates(QWidget& window, Qt::WindowStates states) {
    window.setWindowState(window.windowState() & ~states);
    // The window system's window may still hold a state the widget's own
    // copy no longer shows, and would take it back on the screen with it.
    if (QWindow* handle = window.windowHandle()) handle->setWindowStates(handle->windowStates() & ~states);
}

void bringToFront(QWidget& window, Qt::WindowStates leaving) {
    leaveStates(window, leaving);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace pelkora
