// The step the continue button (or a double click on a portrait) asks for,
// by the stage counter's new value.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"

namespace pelkora {

// Starts a level, moves on to its next word, completes it or returns to the
// gallery; any other stage value draws a new word and changes nothing else.
void RunRoundStage(GameState& g, GameView& view, GirlPictureView& pictures);

}  // namespace pelkora
