// The level-complete and return steps of a level, and the move from mode to mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings_tables.h"
#include "platform/cp1251.h"
#include "rules/game_end.h"
#include "rules/game_setup.h"
#include "rules/player_input.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {
namespace {

// from and to index kModes. menuCalls are the exact menu operations logged right after the two
// level-size lines.
struct AdvanceCase {
    int from;  // index into kModes
    int to;
    std::vector<std::string> menuCalls;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << "mode " << c.from << " to " << c.to; }

class AdvanceModeTest : public ::testing::TestWithParam<AdvanceCase> {};

// Ten levels done trigger the move. At level 4 with the start difficulty, the new level expects 5
// words plus the new mode's extra words, with six tries for each word.
TEST_P(AdvanceModeTest, AfterTheTenthLevelMovesOnWithExactlyItsMenuOperations) {
    const AdvanceCase& c = GetParam();
    GameState g;
    SetStartValues(g);
    g.modeName = kModes[c.from].caption;
    g.extraWords = kModes[c.from].extraWords;
    g.level = 4;
    g.levelsDone = 10;
    RecordingGameView view;
    AdvanceMode(g, view);

    EXPECT_EQ(g.modeName, kModes[c.to].caption);
    EXPECT_EQ(g.extraWords, kModes[c.to].extraWords);
    EXPECT_EQ(g.levelsDone, 0);
    EXPECT_EQ(g.wordsLeft, 5 + kModes[c.to].extraWords) << "level size with the new extra words";
    EXPECT_EQ(g.triesLeft, g.wordsLeft * 6);

    std::vector<std::string> expected{"ShowTriesLeft(" + std::to_string(g.triesLeft) + ")",
                                      "ShowWordsLeft(" + std::to_string(g.wordsLeft) + ")"};
    expected.insert(expected.end(), c.menuCalls.begin(), c.menuCalls.end());
    // Only the head of the log is compared line by line. The 30 gallery calls after it are checked
    // by count and by the resulting visibility.
    const std::vector<std::string> head(view.log.begin(), view.log.begin() + int(expected.size()));
    EXPECT_EQ(head, expected);
    EXPECT_EQ(view.log.size(), expected.size() + 30) << "then the gallery of the new mode";
    // Portraits 0–9, 10–19 and 20–29 belong to modes 0, 1 and 2, so i / 10 picks a portrait's
    // mode.
    for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(view.portraitVisible[i], i / 10 == c.to) << i;
}

// The order of check and uncheck differs between the cases and is compared as it is. From the
// third mode the game wraps to the first with no SetMenuEnabled call.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdvanceModeTest,
    ::testing::Values(
        AdvanceCase{0, 1, {"SetMenuEnabled(norma,true)", "SetMenuChecked(model,false)", "SetMenuChecked(norma,true)"}},
        AdvanceCase{1, 2, {"SetMenuEnabled(strva,true)", "SetMenuChecked(strva,true)", "SetMenuChecked(norma,false)"}},
        AdvanceCase{2, 0, {"SetMenuChecked(model,true)", "SetMenuChecked(strva,false)"}}));

// Nine levels done, zero levels done, and a caption with a trailing blank must each leave the
// state unchanged and the log empty.
TEST(AdvanceMode, DoesNothingBeforeTheTenthLevelOrForAnUnknownMode) {
    struct Case {
        std::string_view mode;
        int levelsDone;
    };
    for (const Case c : {Case{"Модель"_cp, 9}, Case{"Стерва"_cp, 0}, Case{"Модель "_cp, 10}}) {
        GameState g;
        SetStartValues(g);
        g.modeName = c.mode;
        g.levelsDone = c.levelsDone;
        RecordingGameView view;
        AdvanceMode(g, view);
        EXPECT_EQ(g.modeName, c.mode);
        EXPECT_EQ(g.levelsDone, c.levelsDone);
        EXPECT_EQ(g.extraWords, 0);
        EXPECT_TRUE(view.log.empty());
    }
}

// A level's last word solved: the stage the continue button then advances.
struct LevelJustWon {
    GameState g;
    RecordingGameView view;
    RecordingPictureView pictures{&view};

    // Starts from WordSolved with score 120 and cellLeft 9000, the game panel shown, portraits
    // disabled, both buttons enabled and the log cleared.
    explicit LevelJustWon(int level) {
        SetStartValues(g);
        g.level = level;
        g.stage = WordSolved;
        g.score = 120;
        g.cellLeft = 9000;
        view.SetPanelVisible(Panel::Frame1, false);
        view.SetPanelVisible(Panel::Frame2, true);
        view.SetPortraitsEnabled(false);
        view.SetCancelEnabled(true);
        view.SetContinueEnabled(true);
        view.clearLog();
    }

    // Each call moves on by one stage: WordSolved to LevelDone, and then LevelDone to Choosing.
    void pressContinue() { ContinueRound(g, view, pictures); }
};

// The first continue enables the keys, minimises the window and shows the level's picture. It then
// parks the cells, the last at 9000 + 13 × 480 = 15240, disables the keys and the window, swaps
// the panels and posts the congratulation in font 12.
TEST(RunRoundStage, LevelDoneShowsThePictureAndTheCongratulation) {
    LevelJustWon w(0);
    w.pressContinue();
    ASSERT_GE(w.view.log.size(), 3u);
    EXPECT_EQ(w.view.log[0], "SetKeysEnabled(true)");
    EXPECT_EQ(w.view.log[1], "SetWindowMinimised(true)");
    EXPECT_EQ(w.view.log[2], "ShowGirlPicture(0)");
    const std::vector<std::string> tail(w.view.log.end() - 6, w.view.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "PlaceCell(13,15240,1320)", "SetKeysEnabled(false)", "SetWindowEnabled(false)",
                        "SetPanelVisible(Frame1,true)", "SetPanelVisible(Frame2,false)",
                        "SetMessage(Поздравляю! Вы угадали все слова уровня 0\r\nХотите продолжить игру ?,12)"}));
    EXPECT_EQ(w.view.count("SetCellVisible("), 14);
    EXPECT_EQ(w.g.stage, LevelDone);
    EXPECT_EQ(w.g.levelsDone, 1);
    EXPECT_EQ(w.pictures.shown, std::vector<int>{0});
    EXPECT_TRUE(w.view.continueEnabled) << "not touched: the same button leads on";
    EXPECT_TRUE(w.view.cancelEnabled);
    EXPECT_TRUE(w.view.allKeysEnabled(false));
    EXPECT_TRUE(w.view.windowMinimised);
    EXPECT_FALSE(w.view.windowEnabled);
}

// With 9 levels done before, this level makes ten. The mode moves from Модель to Норма, levels
// done resets to 0, and the menu change is logged after the congratulation.
TEST(RunRoundStage, TheTenthLevelDoneMovesTheModeOnWhileThePictureIsShown) {
    LevelJustWon w(7);
    w.g.levelsDone = 9;
    w.pressContinue();
    EXPECT_EQ(w.g.modeName, "Норма"_cp);
    EXPECT_EQ(w.g.levelsDone, 0);
    const int message =
        w.view.find("SetMessage(Поздравляю! Вы угадали все слова уровня 7\r\nХотите продолжить игру ?,12)");
    EXPECT_GE(message, 0);
    EXPECT_GT(w.view.find("SetMenuEnabled(norma,true)"), message);
}

struct ReturnCase {
    std::string_view difficulty;
    int triesPerWord;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << cp1251::toUtf8(c.difficulty); }

class ReturningTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturningTest, HidesTheCompletedPortraitAndSetsTheTriesPerWordByTheDifficulty) {
    // Level 3, so the completed portrait that gets hidden is number 3.
    LevelJustWon w(3);
    w.pressContinue();                 // LevelDone
    w.view.SetWindowMinimised(false);  // the click on the picture
    w.view.SetWindowEnabled(true);
    w.g.difficultyName = GetParam().difficulty;
    // 99 shows up a value left alone. A caption that matches no difficulty exactly, such as
    // lower-case крутой, keeps it, while each known caption sets its own tries per word.
    w.g.triesPerWord = 99;
    w.view.clearLog();
    w.pressContinue();  // Returning
    EXPECT_EQ(w.g.stage, Choosing);
    EXPECT_EQ(w.g.triesPerWord, GetParam().triesPerWord);
    // Returning enables and then at once disables the keys, hides the portrait, re-enables the
    // portraits, disables both buttons and prompts in font 24.
    EXPECT_EQ(w.view.log,
              (std::vector<std::string>{"SetKeysEnabled(true)", "SetKeysEnabled(false)", "SetPortraitVisible(3,false)",
                                        "SetPortraitsEnabled(true)", "SetCancelEnabled(false)",
                                        "SetContinueEnabled(false)", "SetMessage(Выберете девушку,24)"}));
    // Nine of the mode's ten portraits remain visible.
    EXPECT_EQ(w.view.visiblePortraitCount(), 9);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ReturningTest,
                         ::testing::Values(ReturnCase{"Даун"_cp, 8}, ReturnCase{"Студент"_cp, 6},
                                           ReturnCase{"Крутой"_cp, 4}, ReturnCase{"Интеллектуал"_cp, 3},
                                           ReturnCase{"крутой"_cp, 99}));

}  // namespace
}  // namespace pelkora::test
