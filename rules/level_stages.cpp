/*
 * Carries out the step the stage counter asks for, with RunRoundStage choosing one private step by
 * g.stage. Starting a level and moving on to the next word both end in WordStep, which disables
 * continue and draws a word. Completing a level shows its picture, counts it and may move to the
 * next mode. Returning puts the gallery back.
 */
#include "rules/level_stages.h"

#include <string>

#include "game/settings_tables.h"
#include "game/start_message.h"
#include "platform/cp1251.h"
#include "rules/game_end.h"
#include "rules/game_setup.h"
#include "rules/player_input.h"
#include "rules/word_play.h"

namespace pelkora {

namespace {

void WordStep(GameState& g, GameView& view) {
    view.SetContinueEnabled(false);
    DrawNewWord(g, view);
}

void StartLevel(GameState& g, GameView& view) {
    view.SetPortraitsEnabled(false);
    view.SetPanelVisible(Panel::Frame1, false);
    view.SetPanelVisible(Panel::Frame2, true);
    ComputeLevelSize(g, view);
    view.ShowSettings(g.modeName, g.difficultyName, g.themeName);
    WordStep(g, view);
}

void NextWord(GameState& g, GameView& view) {
    // The stage goes back to Playing for the next word.
    g.stage = Playing;
    ResetLetterCells(g, view);
    WordStep(g, view);
}

void CompleteLevel(GameState& g, GameView& view, GirlPictureView& pictures) {
    view.SetWindowMinimised(true);
    pictures.ShowGirlPicture(g.level);
    ResetLetterCells(g, view);
    DisableKeyboard(g, view);
    view.SetWindowEnabled(false);
    view.SetPanelVisible(Panel::Frame1, true);
    view.SetPanelVisible(Panel::Frame2, false);
    const std::string message = std::string("Поздравляю! Вы угадали все слова"_cp) + std::string(" уровня "_cp) +
                                std::to_string(g.level) + std::string(kLineBreak) +
                                std::string("Хотите продолжить игру ?"_cp);
    view.SetMessage(message, kMessageFontSmall);
    // levelsDone must rise before AdvanceMode, which acts only when it reaches kPortraitsPerMode
    // and then sets it back to 0.
    g.levelsDone += 1;
    AdvanceMode(g, view);
}

void ReturnToGallery(GameState& g, GameView& view) {
    g.stage = Choosing;
    DisableKeyboard(g, view);
    // g.level is the portrait chosen in SelectLevel, so the completed level's portrait leaves the
    // gallery.
    view.SetPortraitVisible(g.level, false);
    view.SetPortraitsEnabled(true);
    view.SetCancelEnabled(false);
    view.SetContinueEnabled(false);
    AskForPortrait(view);
    // Restores tries per word from the difficulty row named by difficultyName; when no row
    // matches, the current value stays.
    if (const DifficultyRow* row = findByCaption(kDifficulties, g.difficultyName)) g.triesPerWord = row->triesPerWord;
}

}  // namespace

void RunRoundStage(GameState& g, GameView& view, GirlPictureView& pictures) {
    switch (g.stage) {
        case Playing: StartLevel(g, view); break;
        case WordSolved: NextWord(g, view); break;
        case LevelDone: CompleteLevel(g, view, pictures); break;
        case Returning: ReturnToGallery(g, view); break;
        default: WordStep(g, view); break;
    }
}

}  // namespace pelkora
