/*
 * Tests the setup rules one function at a time on a GameState and a RecordingGameView. It covers
 * start values, the level size from mode, difficulty and level, parking the letter cells, showing
 * a mode's gallery, resetting a game, and disabling the keyboard. Helpers copy a mode or
 * difficulty row straight into the state, so each test controls exactly what the function under
 * test reads. Most checks compare the view's log of calls, which makes the order of view
 * operations part of what is tested, not only the final state.
 */
#include "rules/game_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings_tables.h"
#include "game/start_message.h"
#include "platform/cp1251.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {
namespace {

// Sets only the mode's caption and extra words, without the menu marks or gallery calls that
// ChooseMode would log.
void useMode(GameState& g, const ModeRow& mode) {
    g.modeName = mode.caption;
    g.extraWords = mode.extraWords;
}

// Copies the four fields of a difficulty row into the state with no view calls, so the log stays
// empty before the function under test runs.
void useDifficulty(GameState& g, const DifficultyRow& difficulty) {
    g.difficultyName = difficulty.caption;
    g.triesPerWord = difficulty.triesPerWord;
    g.pointsPerLetter = difficulty.pointsPerLetter;
    g.scoreColumn = difficulty.scoreColumn;
}

// Stage, score, levels done and letters shown are dirtied first, so the test proves SetStartValues
// resets them rather than that they start at zero.
TEST(SetStartValues, GivesTheRowsModelStudentCitiesAndTheMusicOn) {
    GameState g;
    g.stage = LevelDone;
    g.score = 75;
    g.levelsDone = 4;
    g.lettersShown = 2;
    SetStartValues(g);
    EXPECT_TRUE(g.musicOn);
    EXPECT_EQ(g.extraWords, 0);
    EXPECT_EQ(g.levelsDone, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_EQ(g.lettersShown, 0);
    EXPECT_EQ(g.scoreColumn, 6);
    EXPECT_EQ(g.triesPerWord, 6);
    EXPECT_EQ(g.pointsPerLetter, 10);
    EXPECT_EQ(g.cellStep, 480);
    EXPECT_EQ(g.musicTrack, 1);
    EXPECT_EQ(g.recordPosition, 4);
    EXPECT_EQ(g.modeName, "Модель"_cp);
    EXPECT_EQ(g.themeName, "Города"_cp);
    EXPECT_EQ(g.difficultyName, "Студент"_cp);
    EXPECT_EQ(g.workTable, "WorkCity");
    EXPECT_EQ(g.wordTable, "WordCity");
}

// One row of the level-size table. Mode and difficulty index the settings tables; words and tries
// are the expected result.
struct LevelSizeCase {
    int mode;        // index into kModes
    int difficulty;  // index into kDifficulties
    int level;
    int words;
    int tries;
};

// Names a case in gtest output by its inputs, since the struct carries no name of its own.
void PrintTo(const LevelSizeCase& c, std::ostream* os) {
    *os << "mode " << c.mode << ", difficulty " << c.difficulty << ", level " << c.level;
}

class ComputeLevelSizeTest : public ::testing::TestWithParam<LevelSizeCase> {};

// Besides the two counts, ComputeLevelSize must log exactly two calls, tries before words.
TEST_P(ComputeLevelSizeTest, SetsWordsAndTriesAndShowsTriesThenWords) {
    const LevelSizeCase c = GetParam();
    GameState g;
    SetStartValues(g);
    useMode(g, kModes[c.mode]);
    useDifficulty(g, kDifficulties[c.difficulty]);
    g.level = c.level;
    RecordingGameView view;
    ComputeLevelSize(g, view);
    EXPECT_EQ(g.wordsLeft, c.words);
    EXPECT_EQ(g.triesLeft, c.tries);
    EXPECT_EQ(view.log, (std::vector<std::string>{"ShowTriesLeft(" + std::to_string(c.tries) + ")",
                                                  "ShowWordsLeft(" + std::to_string(c.words) + ")"}));
}

// Tries are always words times the difficulty's tries per word. For example, Стерва with Даун at
// level 29 gives 16 words and 16 × 8 = 128 tries, and Модель with Студент at level 9 gives 10
// words and 60 tries.
INSTANTIATE_TEST_SUITE_P(Levels, ComputeLevelSizeTest,
                         ::testing::Values(LevelSizeCase{0, 3, 0, 1, 3},      // Модель, Интеллектуал
                                           LevelSizeCase{2, 0, 29, 16, 128},  // Стерва, Даун
                                           LevelSizeCase{1, 2, 13, 7, 28},    // Норма, Крутой
                                           LevelSizeCase{0, 1, 0, 1, 6},      // the start values
                                           LevelSizeCase{1, 1, 10, 4, 24},    // first level of Норма
                                           LevelSizeCase{0, 1, 9, 10, 60}));

// With cellLeft at 3000, cell i goes to 3000 + 480 × i, where 480 is the start cellStep. cellLeft
// is left just past the last of the 14 cells, at 3000 + 14 × 480 = 9720.
TEST(ResetLetterCells, ParksTheCellsHiddenAndEmptyInARowFromCellLeft) {
    GameState g;
    SetStartValues(g);
    g.cellLeft = 3000;
    RecordingGameView view;
    // Cell 4 is turned face up with a letter beforehand, to show the reset clears the text but
    // does not change the face.
    view.cells[4].faceUp = true;
    view.cells[4].text = "Ж"_cp;
    ResetLetterCells(g, view);
    for (int i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(view.cells[i].visible);
        EXPECT_EQ(view.cells[i].text, "");
        EXPECT_EQ(view.cells[i].left, 3000 + 480 * i);
        EXPECT_EQ(view.cells[i].top, 1320);
    }
    EXPECT_TRUE(view.cells[4].faceUp) << "the colour is not touched";
    EXPECT_EQ(g.cellLeft, 3000 + 14 * 480);
    // Each cell takes three calls in this order: hide, clear the text, place. That gives 14 × 3 =
    // 42 log lines.
    EXPECT_EQ(view.log[0], "SetCellVisible(0,false)");
    EXPECT_EQ(view.log[1], "SetCellText(0,)");
    EXPECT_EQ(view.log[2], "PlaceCell(0,3000,1320)");
    EXPECT_EQ(view.log.size(), 14u * 3);
}

// firstShown is the index of the first of the mode's ten portraits.
struct ModeGirlsCase {
    int mode;
    int firstShown;
};

void PrintTo(const ModeGirlsCase& c, std::ostream* os) { *os << "mode " << c.mode; }

// Each mode's case starts with every portrait visible, so the mode's own ten must stay shown and
// all the others must be hidden.
class ShowModeGirlsTest : public ::testing::TestWithParam<ModeGirlsCase> {};

TEST_P(ShowModeGirlsTest, ShowsTheModesTenPortraitsOnly) {
    const ModeGirlsCase c = GetParam();
    GameState g;
    SetStartValues(g);
    useMode(g, kModes[c.mode]);
    RecordingGameView view;
    view.portraitVisible.fill(true);
    view.portraitVisible[c.firstShown + 3] = false;  // a completed portrait comes back
    // A disabled portrait and a raised one show that only visibility is touched.
    view.portraitEnabled[7] = false;
    view.portraitRaised[12] = true;
    ShowModeGirls(g, view);
    for (int i = 0; i < kPortraitCount; ++i)
        EXPECT_EQ(view.portraitVisible[i], i >= c.firstShown && i < c.firstShown + 10) << i;
    EXPECT_FALSE(view.portraitEnabled[7]);
    EXPECT_TRUE(view.portraitRaised[12]);
    // i, i + 10, i + 20 for each i in turn
    ASSERT_EQ(view.log.size(), 30u);
    // The prefix lengths differ because a two-digit index adds a character. Only the index is
    // checked here, not the visible flag after the comma.
    EXPECT_EQ(view.log[0].substr(0, 21), "SetPortraitVisible(0,");
    EXPECT_EQ(view.log[1].substr(0, 22), "SetPortraitVisible(10,");
    EXPECT_EQ(view.log[2].substr(0, 22), "SetPortraitVisible(20,");
    EXPECT_EQ(view.log[3].substr(0, 21), "SetPortraitVisible(1,");
}

INSTANTIATE_TEST_SUITE_P(Modes, ShowModeGirlsTest,
                         ::testing::Values(ModeGirlsCase{0, 0}, ModeGirlsCase{1, 10}, ModeGirlsCase{2, 20}));

// A default GameState with a caption that equals no mode row exactly ends with no portrait
// visible.
TEST(ShowModeGirls, ComparesTheCaptionExactly) {
    GameState g;
    g.modeName = "Норма "_cp;  // trailing blank: no mode
    RecordingGameView view;
    ShowModeGirls(g, view);
    EXPECT_EQ(view.visiblePortraitCount(), 0);
}

// A game in the middle of a level of "Норма", with the name entry open.
GameState gameInPlay(RecordingGameView& view) {
    // Every field ResetGame should reset, and every field it should keep, is given a non-start
    // value. The view is then brought into step through its own calls.
    GameState g;
    SetStartValues(g);
    useMode(g, kModes[1]);
    useDifficulty(g, kDifficulties[2]);
    g.themeName = kThemes[1].caption;
    g.wordTable = kThemes[1].wordTable;
    g.workTable = kThemes[1].workTable;
    g.level = 13;
    g.stage = Playing;
    g.levelsDone = 3;
    g.triesLeft = 17;
    g.wordsLeft = 5;
    g.score = 240;
    g.recordPosition = 2;
    g.currentWord = "ВОЛГА"_cp;
    g.wordLength = 5;
    g.lettersShown = 2;
    g.cellLeft = 5000;
    view.SetPanelVisible(Panel::Frame1, false);
    view.SetPanelVisible(Panel::Frame2, true);
    view.SetPanelVisible(Panel::Frame3, true);
    view.SetPanelVisible(Panel::Frame4, true);
    view.SetPanelVisible(Panel::Frame5, true);
    view.SetKeysEnabled(true);
    view.SetCancelEnabled(true);
    view.SetContinueEnabled(true);
    view.SetPortraitsEnabled(false);
    // Portrait 13 raised and portrait 11 hidden give the reset something to undo in the Норма
    // gallery.
    view.SetPortraitRaised(13, true);
    view.SetPortraitVisible(11, false);
    view.ShowTriesLeft(17);
    view.ShowWordsLeft(5);
    view.ShowScore(240);
    view.SetMessage("Уровень 13. Продолжить?"_cp, kMessageFontLarge);
    view.SetSettingsMenusEnabled(false);
    view.SetMenuEnabled(MenuItem::norma, true);
    view.SetMenuChecked(MenuItem::norma, true);
    view.SetMenuChecked(MenuItem::model, false);
    for (int i = 0; i < 5; ++i) {
        view.SetCellVisible(i, true);
        view.SetCellText(i, std::string(1, g.currentWord[i]));
    }
    // Clearing the log last means the tests see only the calls made by the function under test.
    view.clearLog();
    return g;
}

TEST(ResetGame, BringsBackTheBeginningOfAGame) {
    RecordingGameView view;
    GameState g = gameInPlay(view);
    ResetGame(g, view);

    EXPECT_EQ(g.stage, Choosing);
    EXPECT_EQ(g.levelsDone, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.lettersShown, 0);
    // The cells are laid from 240 whatever cellLeft held before (5000 here). cellLeft ends past
    // the 14th cell at 240 + 14 × 480 = 6960.
    EXPECT_EQ(g.cellLeft, 240 + 14 * 480);
    EXPECT_TRUE(view.panel(Panel::Frame1));
    EXPECT_FALSE(view.panel(Panel::Frame2));
    EXPECT_FALSE(view.panel(Panel::Frame4));
    EXPECT_FALSE(view.panel(Panel::Frame5));
    EXPECT_TRUE(view.allKeysEnabled(false));
    EXPECT_FALSE(view.cancelEnabled);
    EXPECT_FALSE(view.continueEnabled);
    EXPECT_EQ(view.score, "0");
    // Every portrait ends enabled and lowered, and only the Норма group, 10 to 19, is visible.
    for (int i = 0; i < kPortraitCount; ++i) {
        EXPECT_TRUE(view.portraitEnabled[i]) << i;
        EXPECT_FALSE(view.portraitRaised[i]) << i;
        EXPECT_EQ(view.portraitVisible[i], i >= 10 && i < 20) << i;  // portrait 11 too
    }
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_FALSE(view.cells[i].visible) << i;
        EXPECT_EQ(view.cells[i].text, "") << i;
        EXPECT_EQ(view.cells[i].left, 240 + 480 * i) << i;
        EXPECT_EQ(view.cells[i].top, 1320) << i;
    }
    EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{true, true, true}));
}

// The settings, the level, the tries and words counters, the record row and the current word all
// survive the reset. No menu, message or name-entry call is logged.
TEST(ResetGame, LeavesTheSettingsTheLevelAndTheOpenNameEntry) {
    RecordingGameView view;
    GameState g = gameInPlay(view);
    // A copy of the view before the reset, used to compare the message, the menus and the window
    // state afterwards.
    const RecordingGameView before = view;
    ResetGame(g, view);

    EXPECT_EQ(g.modeName, "Норма"_cp);
    EXPECT_EQ(g.extraWords, 3);
    EXPECT_EQ(g.difficultyName, "Крутой"_cp);
    EXPECT_EQ(g.triesPerWord, 4);
    EXPECT_EQ(g.pointsPerLetter, 15);
    EXPECT_EQ(g.scoreColumn, 5);
    EXPECT_EQ(g.themeName, "Имена"_cp);
    EXPECT_EQ(g.wordTable, "WordName");
    EXPECT_EQ(g.workTable, "WorkName");
    EXPECT_EQ(g.level, 13);
    EXPECT_EQ(g.triesLeft, 17);
    EXPECT_EQ(g.wordsLeft, 5);
    EXPECT_EQ(g.recordPosition, 2);
    EXPECT_EQ(g.currentWord, "ВОЛГА"_cp);
    EXPECT_EQ(g.wordLength, 5);

    EXPECT_TRUE(view.panel(Panel::Frame3));
    EXPECT_EQ(view.triesLeft, "17");
    EXPECT_EQ(view.wordsLeft, "5");
    EXPECT_EQ(view.message, before.message);
    EXPECT_EQ(view.messageFontSize, 24);
    EXPECT_EQ(view.menuChecked, before.menuChecked);
    EXPECT_EQ(view.menuEnabled, before.menuEnabled);
    EXPECT_EQ(view.windowMinimised, before.windowMinimised);
    EXPECT_EQ(view.windowEnabled, before.windowEnabled);
    EXPECT_EQ(view.count("SetMenu"), 0);
    EXPECT_EQ(view.count("SetMessage"), 0);
    EXPECT_EQ(view.count("OpenNameEntry"), 0);
}

// The whole log must match call for call: keyboard and panels, then the 14 cells, portraits, score
// and buttons, the gallery, and finally the remaining panels and the settings menus.
TEST(ResetGame, TakesItsStepsInOrder) {
    RecordingGameView view;
    GameState g = gameInPlay(view);
    ResetGame(g, view);

    std::vector<std::string> expected{"SetKeysEnabled(false)", "SetPanelVisible(Frame2,false)",
                                      "SetPanelVisible(Frame1,true)"};
    for (int i = 0; i < kCellCount; ++i) {
        expected.push_back("SetCellVisible(" + std::to_string(i) + ",false)");
        expected.push_back("SetCellText(" + std::to_string(i) + ",)");
        expected.push_back("PlaceCell(" + std::to_string(i) + "," + std::to_string(240 + 480 * i) + ",1320)");
    }
    expected.push_back("SetPortraitsEnabled(true)");
    for (int i = 0; i < kPortraitCount; ++i) expected.push_back("SetPortraitRaised(" + std::to_string(i) + ",false)");
    expected.insert(expected.end(), {"ShowScore(0)", "SetCancelEnabled(false)", "SetContinueEnabled(false)"});
    // The gallery runs i, i + 10, i + 20 for each i from 0 to 9, and only the Норма group, 10 to
    // 19, is set visible.
    for (int i = 0; i < 10; ++i)
        for (int first : {0, 10, 20})
            expected.push_back("SetPortraitVisible(" + std::to_string(first + i) + "," +
                               (first == 10 ? "true" : "false") + ")");
    expected.insert(expected.end(), {"SetPanelVisible(Frame4,false)", "SetPanelVisible(Frame5,false)",
                                     "SetSettingsMenusEnabled(true)"});
    EXPECT_EQ(view.log, expected);
}

// A bare GameState is enough here. The log must hold exactly the one keyboard call.
TEST(DisableKeyboard, DisablesAllKeysAndNothingElse) {
    GameState g;
    RecordingGameView view;
    view.SetKeysEnabled(true);
    view.clearLog();
    DisableKeyboard(g, view);
    EXPECT_TRUE(view.allKeysEnabled(false));
    EXPECT_EQ(view.log, std::vector<std::string>{"SetKeysEnabled(false)"});
}

}  // namespace
}  // namespace pelkora::test
