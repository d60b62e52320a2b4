// Drawing a level's words and applying the player's letter guesses to them.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"

namespace pelkora {

// Takes a random word from the theme's working table (refilled first when it
// is empty), deletes it there for good, decodes it and lays it out face down,
// hyphens face up. A record whose Name holds nothing is deleted and the draw
// made again. Throws StoreError when the theme has no word to draw.
void DrawNewWord(GameState& g, GameView& view);

// Applies the key letterCode to the cells of the current word.
void GuessLetter(GameState& g, GameView& view);

// Ends the game when the tries have run out.
void LoseGame(GameState& g, GameView& view);

// Closes a solved word; after the level's last word pays out the tries left.
void FinishWord(GameState& g, GameView& view);

}  // namespace pelkora
