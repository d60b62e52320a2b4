// What the player's input on the main window does to the game: a portrait
// chosen or started at once, a letter key pressed, the round moved on, the
// game ended on request.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"

namespace pelkora {

// The start panel's message that asks the player to choose a portrait.
void AskForPortrait(GameView& view);

// A click on a portrait: locks the settings, chooses its level, raises that
// portrait alone and offers cancel and continue. Nothing of the level starts.
void SelectLevel(GameState& g, GameView& view, int portrait);

// A double click on a portrait, which comes after its click has chosen the
// level: starts that level whatever the stage was, then enables every key.
void StartLevelAtOnce(GameState& g, GameView& view, GirlPictureView& pictures);

// A letter key pressed: guesses its letter. Disabling the pressed key is the
// key's own affair and is left to the caller.
void PressLetterKey(GameState& g, GameView& view, int key);

// The continue button: every key enabled, then the next stage.
void ContinueRound(GameState& g, GameView& view, GirlPictureView& pictures);

// The cancel button once the player has confirmed: the gallery and the
// continue button locked, then the end of the game.
void EndGameConfirmed(GameState& g, GameView& view);

}  // namespace pelkora
