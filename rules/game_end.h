// The end of a game (records check) and the move from mode to mode.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"

namespace pelkora {

// Compares the final score with the best players of the difficulty: opens the
// name entry for a new best player, or reports the loss and starts a new game.
void EndGame(GameState& g, GameView& view);

// After the tenth completed level of a mode, moves the game on to the next mode.
void AdvanceMode(GameState& g, GameView& view);

}  // namespace pelkora
