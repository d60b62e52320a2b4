// Start values of the game state, the level's size and the new-game reset.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"

namespace pelkora {

// The values the main window's load gives the state, in the order it sets them.
void SetStartValues(GameState& g);

// Words and tries of the selected level in the current mode and difficulty.
void ComputeLevelSize(GameState& g, GameView& view);

// All 31 letter keys disabled.
void DisableKeyboard(GameState& g, GameView& view);

// Hides and empties the 14 letter cells, parking them in a row from cellLeft.
void ResetLetterCells(GameState& g, GameView& view);

// Back to the beginning of a game; the settings are kept.
void ResetGame(GameState& g, GameView& view);

// Shows the ten portraits of the current mode and hides the other twenty.
void ShowModeGirls(GameState& g, GameView& view);

}  // namespace pelkora
