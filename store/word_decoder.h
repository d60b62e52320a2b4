#pragma once

#include "game/game_state.h"

namespace pelkora {

// Turns currentWord from its stored form into its display form, in place,
// one character for one.
void DecodeWord(GameState& g);

}  // namespace pelkora
