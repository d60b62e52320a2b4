// The layout that every reader of the best-players table relies on.
#pragma once

#include "game/game_state.h"

namespace pelkora {

// OpenGameDatabase for a reader of Players. Unless Players holds exactly
// three rows, each score a whole number of 32 bits or no value and each name
// at most 20 characters, closes the database again and throws StoreError
// naming the file, the table and what is wrong. Reads only; Players is left
// on its first row.
void OpenCheckedPlayers(GameState& g);

}  // namespace pelkora
