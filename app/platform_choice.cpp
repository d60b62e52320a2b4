#include "app/platform_choice.h"

#include <cstdlib>

namespace pelkora {
namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<std::string> platformToAskFor(const char* userChoice, const char* display) {
    // Qt itself treats an empty QT_QPA_PLATFORM as unset.
    if (isSet(userChoice) || !isSet(display)) return std::nullopt;
    // Qt tries the platforms in turn: a DISPLAY left over from elsewhere names
    // no X server, and Wayland, which Qt would have chosen itself, still serves.
    return "xcb;wayland";
}

void chooseQtPlatform() {
    const auto platform = platformToAskFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    if (platform) setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

}  // namespace pelkora
