// What choosing a settings item or a new game from the main window's menu does.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/settings_tables.h"

namespace pelkora {

// Takes over the difficulty's values and moves the check mark within its submenu.
void ChooseDifficulty(GameState& g, GameView& view, const DifficultyRow& row);

// Moves the check mark, takes over the theme's tables and refills its working
// table when that is empty.
void ChooseTheme(GameState& g, GameView& view, const ThemeRow& row);

// Moves the check mark, takes over the mode, recounts the level size and shows
// the mode's portraits.
void ChooseMode(GameState& g, GameView& view, const ModeRow& row);

// Ends the game in progress without a records check and waits for a portrait.
void NewGame(GameState& g, GameView& view);

}  // namespace pelkora
