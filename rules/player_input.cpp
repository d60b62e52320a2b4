/*
 * Handles the player's actions on the window: choosing a portrait, starting a level, pressing a
 * letter key, continuing, and confirming the end of the game. Each action is forwarded to the
 * stage, word and game-end rules.
 */
#include "rules/player_input.h"

#include <string>

#include "game/start_message.h"
#include "platform/cp1251.h"
#include "rules/game_end.h"
#include "rules/level_stages.h"
#include "rules/word_play.h"

namespace pelkora {

void AskForPortrait(GameView& view) { view.SetMessage(kStartMessage, kMessageFontLarge); }

void SelectLevel(GameState& g, GameView& view, int portrait) {
    view.SetSettingsMenusEnabled(false);
    g.level = portrait;
    for (int i = 0; i < kPortraitCount; ++i) view.SetPortraitRaised(i, false);
    view.SetPortraitRaised(g.level, true);
    view.SetCancelEnabled(true);
    view.SetContinueEnabled(true);
    view.SetMessage(std::string("Уровень "_cp) + std::to_string(g.level) + std::string(". Продолжить?"_cp),
                    kMessageFontLarge);
}

void StartLevelAtOnce(GameState& g, GameView& view, GirlPictureView& pictures) {
    g.stage = Playing;
    RunRoundStage(g, view, pictures);
    // Keys are enabled after the stage runs, since StartLevel itself leaves them as they were.
    view.SetKeysEnabled(true);
}

void PressLetterKey(GameState& g, GameView& view, int key) {
    // GuessLetter works on letterCode, so it has to be set before the call.
    g.letterCode = keyCode(key);
    GuessLetter(g, view);
}

void ContinueRound(GameState& g, GameView& view, GirlPictureView& pictures) {
    // The keys come back before the stage moves on; a stage without keys
    // disables them again.
    view.SetKeysEnabled(true);
    // The counter moves one step, and RunRoundStage then picks the step for its new value.
    g.stage += 1;
    RunRoundStage(g, view, pictures);
}

void EndGameConfirmed(GameState& g, GameView& view) {
    view.SetPortraitsEnabled(false);
    view.SetContinueEnabled(false);
    EndGame(g, view);
}

}  // namespace pelkora
