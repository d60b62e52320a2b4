/*
 * Puts the game state and the window into their start and new-game shape and sizes each level.
 * SetStartValues fills the state from the start mode, theme and difficulty rows. ResetGame brings
 * the window and counters back to the gallery while keeping those settings, leaning on
 * ResetLetterCells and ShowModeGirls. ComputeLevelSize derives words and tries from the chosen
 * level and the mode's extra words.
 */
#include "rules/game_setup.h"

#include "game/letter_cells.h"
#include "game/settings_tables.h"

namespace pelkora {

void SetStartValues(GameState& g) {
    g.musicOn = kMusicOnAtStart;
    g.extraWords = kStartMode.extraWords;
    g.levelsDone = 0;
    g.score = 0;
    g.stage = Choosing;
    g.lettersShown = 0;
    g.scoreColumn = kStartDifficulty.scoreColumn;
    g.triesPerWord = kStartDifficulty.triesPerWord;
    g.pointsPerLetter = kStartDifficulty.pointsPerLetter;
    g.cellStep = kCellStep;
    g.musicTrack = 1;
    // kNoRecordRow marks that no best-player row was reached; EndGame later stores kNoRecordRow
    // minus the rows reached.
    g.recordPosition = GameState::kNoRecordRow;
    g.modeName = kStartMode.caption;
    g.themeName = kStartTheme.caption;
    g.difficultyName = kStartDifficulty.caption;
    g.workTable = kStartTheme.workTable;
    g.wordTable = kStartTheme.wordTable;
}

void ComputeLevelSize(GameState& g, GameView& view) {
    // Example: level kPortraitsPerMode + 2 with extraWords 1 gives 2 + 1 + 1 = 4 words, and with
    // triesPerWord 3 that is 12 tries.
    g.wordsLeft = g.level % kPortraitsPerMode + 1 + g.extraWords;
    g.triesLeft = g.wordsLeft * g.triesPerWord;
    view.ShowTriesLeft(g.triesLeft);
    view.ShowWordsLeft(g.wordsLeft);
}

void DisableKeyboard(GameState&, GameView& view) { view.SetKeysEnabled(false); }

void ResetLetterCells(GameState& g, GameView& view) {
    // Cells are placed from the current cellLeft, which is left kCellCount steps further on, so a
    // caller sets it first, as ResetGame does.
    for (int cell = 0; cell < kCellCount; ++cell) {
        view.SetCellVisible(cell, false);
        view.SetCellText(cell, "");
        view.PlaceCell(cell, g.cellLeft, kParkedCellTop);
        g.cellLeft += g.cellStep;
    }
}

void ResetGame(GameState& g, GameView& view) {
    DisableKeyboard(g, view);
    g.cellLeft = kFirstCellLeft;
    view.SetPanelVisible(Panel::Frame2, false);
    g.levelsDone = 0;
    view.SetPanelVisible(Panel::Frame1, true);
    ResetLetterCells(g, view);
    g.lettersShown = 0;
    g.score = 0;
    view.SetPortraitsEnabled(true);
    for (int portrait = 0; portrait < kPortraitCount; ++portrait) view.SetPortraitRaised(portrait, false);
    view.ShowScore(g.score);
    view.SetCancelEnabled(false);
    view.SetContinueEnabled(false);
    g.stage = Choosing;
    ShowModeGirls(g, view);
    view.SetPanelVisible(Panel::Frame4, false);
    view.SetPanelVisible(Panel::Frame5, false);
    view.SetSettingsMenusEnabled(true);
}

void ShowModeGirls(GameState& g, GameView& view) {
    // A portrait is visible only when its mode's caption equals modeName; when no caption matches,
    // every portrait is hidden.
    for (int i = 0; i < kPortraitsPerMode; ++i)
        for (const ModeRow& mode : kModes) view.SetPortraitVisible(mode.firstPortrait + i, g.modeName == mode.caption);
}

}  // namespace pelkora
