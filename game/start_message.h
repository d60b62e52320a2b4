// The start panel's message Label1(0): its two font sizes and the prompt it
// holds when the window is loaded.
#pragma once

#include <string_view>

#include "platform/cp1251.h"

namespace pelkora {

// In points: a one-line prompt stands large, a two-line report small.
inline constexpr int kMessageFontLarge = 24;
inline constexpr int kMessageFontSmall = 12;

// The prompt to choose a portrait, at load and whenever the gallery is open again.
inline constexpr std::string_view kStartMessage = "Выберете девушку"_cp;

}  // namespace pelkora
