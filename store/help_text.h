#pragma once

#include <filesystem>

#include "game/game_state.h"
#include "game/game_view.h"

namespace pelkora {

// Puts the version line, CR LF and the bytes of rushelp.txt into the help box.
void LoadHelpText(GameState& g, GameView& view);

// Opens the file at textPath as an 8-bit text stream into g.textStream.
void OpenTextForReading(GameState& g, const std::filesystem::path& textPath);

}  // namespace pelkora
