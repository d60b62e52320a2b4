// Which of Qt's platforms the program asks for.
#pragma once

#include <optional>
#include <string>

namespace pelkora {

// The game places its own windows (the picture at the screen's corner, the
// splash and the main window centred), which only X lets a program do. So on
// a desktop that also runs an X server (a Wayland session's XWayland sets
// DISPLAY) it runs there, unless the user has chosen a platform; when DISPLAY
// names no X server after all, on Wayland. Takes the values of
// QT_QPA_PLATFORM and DISPLAY (null when unset); gives the platforms to set,
// in Qt's order of trying them, or nothing to leave Qt's own choice.
std::optional<std::string> platformToAskFor(const char* userChoice, const char* display);

// Sets QT_QPA_PLATFORM for the application object about to be made.
void chooseQtPlatform();

}  // namespace pelkora
