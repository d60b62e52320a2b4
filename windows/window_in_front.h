// Bringing one of the game's windows back in front of the player.
#pragma once

#include <Qt>

class QWidget;

namespace pelkora {

// Every state but the normal one.
inline constexpr Qt::WindowStates kEveryState{Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen};

// Takes the states given out of the window, whatever the player or the
// desktop left it in; a hidden window is shown in what remains.
void leaveStates(QWidget& window, Qt::WindowStates states);

// Shows the window out of the states given, raises it and activates it; a
// window the desktop has hidden comes back when it is activated.
void bringToFront(QWidget& window, Qt::WindowStates leaving);

}  // namespace pelkora
