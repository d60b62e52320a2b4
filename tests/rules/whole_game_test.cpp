// Whole games played through the handlers' calls, on the built game database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings_tables.h"
#include "platform/cp1251.h"
#include "tests/rules/game_with_database.h"

namespace pelkora::test {
namespace {

using test::GameWithDatabase;

// Column under which writeScores stores Студент's scores, the difficulty the fixture's games are
// checked against.
constexpr int kStudentBon = 6;

// Shortens the integer FieldValue writes of stored scores.
FieldValue scoreValue(std::int64_t n) { return FieldValue(n); }

// Letters of the laid-out word that a key turns up (hyphens are face up already).
int lettersToTurn(const RecordingGameView& view) {
    int letters = 0;
    for (const RecordedCell& cell : view.cells)
        if (cell.visible && !cell.faceUp) ++letters;
    return letters;
}

// Portrait 2 of the Модель mode gives a level of three words and 18 tries; the player solves each
// word, presses Continue to see picture 2, clicks it, and a last Continue returns to portrait
// choice with that portrait hidden.
TEST_F(GameWithDatabase, ALevelOfSeveralWordsFromThePortraitToTheGallery) {
    // The working table must hold at least the three words the level draws; its size is checked
    // again at the end.
    const std::size_t workBefore = readNames(database(), "WorkCity").size();
    ASSERT_GE(workBefore, 3u);

    player.clickPortrait(2);
    EXPECT_EQ(view.message, "Уровень 2. Продолжить?"_cp);
    EXPECT_TRUE(view.continueEnabled);
    EXPECT_TRUE(view.cancelEnabled);

    player.pressContinue();
    EXPECT_EQ(g.stage, Playing);
    EXPECT_FALSE(view.panel(Panel::Frame1));
    EXPECT_TRUE(view.panel(Panel::Frame2));
    EXPECT_EQ(view.settings, (std::array<std::string, 3>{std::string("Модель"_cp), std::string("Студент"_cp),
                                                         std::string("Города"_cp)}));
    EXPECT_EQ(view.wordsLeft, "3");
    EXPECT_EQ(view.triesLeft, "18");
    EXPECT_FALSE(view.portraitEnabled[2]);
    EXPECT_FALSE(view.continueEnabled);
    EXPECT_TRUE(view.cancelEnabled);
    EXPECT_TRUE(view.allKeysEnabled(true));

    int letters = 0;
    int presses = 0;
    std::vector<std::string> words;
    for (int word = 1; word <= 3; ++word) {
        SCOPED_TRACE(word);
        ASSERT_FALSE(view.continueEnabled);
        words.push_back(view.laidOutWord());
        EXPECT_EQ(int(words.back().size()), g.wordLength);
        // Counted before the presses, since each hit turns its cells face up.
        letters += lettersToTurn(view);
        presses += player.solveWord();
        EXPECT_TRUE(view.continueEnabled);
        EXPECT_TRUE(view.allKeysEnabled(false));
        EXPECT_EQ(view.wordsLeft, std::to_string(3 - word));
        if (word < 3) {
            EXPECT_EQ(g.stage, Playing);
            // Each letter turned scores 10, so after the first word the score is ten times that
            // word's hidden letters.
            EXPECT_EQ(g.score, 10 * letters);
            player.pressContinue();
            EXPECT_EQ(g.stage, Playing);
            EXPECT_TRUE(view.allKeysEnabled(true));
        }
    }
    // The bonus: ten points for every try left; hits give their try back.
    const int triesLeft = 18 + letters - presses;
    // Worked example: 20 letters turned over 15 presses leave 18 + 20 - 15 = 23 tries, for a final
    // score of 200 + 230 = 430, and the tries display then reads 0.
    EXPECT_EQ(g.stage, WordSolved);
    EXPECT_EQ(view.triesLeft, "0");
    EXPECT_EQ(g.score, 10 * letters + 10 * triesLeft);
    EXPECT_EQ(view.score, std::to_string(g.score));

    // Continue after the last word shows the level's picture, minimises and disables the main
    // window, and counts the level done.
    player.pressContinue();
    EXPECT_EQ(g.stage, LevelDone);
    EXPECT_EQ(pictures.shown, std::vector<int>{2});
    EXPECT_TRUE(view.windowMinimised);
    EXPECT_FALSE(view.windowEnabled);
    EXPECT_EQ(view.message, "Поздравляю! Вы угадали все слова уровня 2\r\nХотите продолжить игру ?"_cp);
    EXPECT_EQ(g.levelsDone, 1);

    // Clicking the picture restores and enables the window; Continue and Cancel are checked as
    // enabled only after that.
    player.clickPicture();
    EXPECT_TRUE(view.continueEnabled);
    EXPECT_TRUE(view.cancelEnabled);
    player.pressContinue();
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_FALSE(view.portraitVisible[2]);
    // Portrait 2 is the only one hidden, leaving nine visible.
    EXPECT_EQ(view.visiblePortraitCount(), 9);
    EXPECT_TRUE(view.portraitEnabled[0]);
    EXPECT_FALSE(view.continueEnabled);
    EXPECT_FALSE(view.cancelEnabled);
    EXPECT_EQ(view.message, "Выберете девушку"_cp);
    EXPECT_EQ(view.messageFontSize, 24);
    EXPECT_TRUE(view.allKeysEnabled(false));
    EXPECT_EQ(g.score, 10 * letters + 10 * triesLeft) << "the score runs on";
    EXPECT_EQ(readNames(database(), "WorkCity").size(), workBefore - 3) << "each drawn word left the working table";
}

// Plays ten levels in each entry of kModes; level k must give k + 1 plus the mode's extraWords
// words, and afterwards the game is back at Модель with extraWords and levelsDone at 0, 30
// pictures shown and only portraits 0 to 9 visible.
TEST_F(GameWithDatabase, TenLevelsOfEachModeMoveTheGameRoundTheModes) {
    view.clearLog();
    for (const ModeRow& mode : kModes) {
        SCOPED_TRACE(cp1251::toUtf8(mode.caption));
        // The mode under test must be current when its turn comes, so finishing ten levels has to
        // move the game on to the next mode.
        ASSERT_EQ(g.modeName, mode.caption);
        for (int k = 0; k < 10; ++k) {
            const int portrait = mode.firstPortrait + k;
            ASSERT_TRUE(view.portraitVisible[portrait]);
            player.clickPortrait(portrait);
            player.pressContinue();
            ASSERT_EQ(g.wordsLeft, k + 1 + mode.extraWords);
            // A solved word leaves the stage at Playing while words remain, where Continue draws
            // the next; the last word leaves it at WordSolved.
            while (g.stage != WordSolved) {
                player.solveWord();
                if (g.stage == Playing) player.pressContinue();
            }
            // Continue shows the picture, clicking it restores the window, and a further Continue
            // returns to Choosing.
            player.pressContinue();
            player.clickPicture();
            player.pressContinue();
            ASSERT_EQ(g.stage, Choosing);
        }
    }
    EXPECT_EQ(g.modeName, "Модель"_cp);
    EXPECT_EQ(g.extraWords, 0);
    EXPECT_EQ(g.levelsDone, 0);
    EXPECT_EQ(pictures.shown.size(), 30u);
    for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(view.portraitVisible[i], i < 10) << i;
    EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{false, false, false})) << "locked through the game";

    // Only the menu calls are kept, in order: norma and then strva are enabled and checked as
    // their modes begin, and model is checked again at the wrap-round.
    std::vector<std::string> menuCalls;
    for (const std::string& line : view.log)
        if (line.rfind("SetMenu", 0) == 0) menuCalls.push_back(line);
    EXPECT_EQ(menuCalls, (std::vector<std::string>{"SetMenuEnabled(norma,true)", "SetMenuChecked(model,false)",
                                                   "SetMenuChecked(norma,true)", "SetMenuEnabled(strva,true)",
                                                   "SetMenuChecked(strva,true)", "SetMenuChecked(norma,false)",
                                                   "SetMenuChecked(model,true)", "SetMenuChecked(strva,false)"}));
    EXPECT_TRUE(view.enabled(MenuItem::norma));
    EXPECT_TRUE(view.enabled(MenuItem::strva));
    EXPECT_FALSE(view.checked(MenuItem::norma));
}

// Parameter for a lost game: a row 3 of 5 lets the one-letter score reach row 3, while 100000
// keeps it out of every row.
struct LostGameCase {
    const char* name;
    std::int64_t row3;  // Студент's third-best score; rows 1 and 2 hold 300 and 200
    bool record;
};

void PrintTo(const LostGameCase& c, std::ostream* os) { *os << c.name; }

class LostGameTest : public GameWithDatabase, public ::testing::WithParamInterface<LostGameCase> {};

// One correct letter scores, then keys of letters the word lacks use up the tries; the record
// check at the game's end then either opens the name entry or resets the game.
TEST_P(LostGameTest, TriesRunOutWithOneLetterFound) {
    const LostGameCase& c = GetParam();
    writeScores(database(), kStudentBon, {scoreValue(300), scoreValue(200), scoreValue(c.row3)});
    const std::size_t workBefore = readNames(database(), "WorkCity").size();
    player.clickPortrait(0);
    player.pressContinue();
    const std::string word = view.laidOutWord();
    // The first cell's letter is in the word, so pressing it scores; kLetterShortI is pressed as
    // kLetterI, as in solveWord.
    std::uint8_t first = static_cast<std::uint8_t>(word[0]);
    if (first == kLetterShortI) first = kLetterI;
    player.pressKey(first);
    const int scored = g.score;
    ASSERT_GT(scored, 0);
    ASSERT_EQ(g.stage, Playing);
    player.loseByMisses();

    EXPECT_EQ(view.triesLeft, "0");
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.lettersShown, 0);
    EXPECT_TRUE(view.allKeysEnabled(false));
    EXPECT_EQ(view.count("ShowWordsLeft"), 1) << "no FinishWord after the loss";
    // Portrait 0 gives a one-word level, and the lost word is not finished, so wordsLeft stays at
    // 1.
    EXPECT_EQ(g.wordsLeft, 1);
    EXPECT_TRUE(view.panel(Panel::Frame1));
    EXPECT_FALSE(view.panel(Panel::Frame2));
    EXPECT_EQ(readNames(database(), "WorkCity").size(), workBefore - 1)
        << "the word stays drawn although the game is lost";
    EXPECT_EQ(view.messageFontSize, 12);
    // The record branch keeps portraits and settings menus disabled while the entry is open; the
    // other branch resets the score display and re-enables both.
    if (c.record) {
        EXPECT_EQ(g.recordPosition, 3);
        EXPECT_TRUE(view.panel(Panel::Frame3));
        EXPECT_EQ(view.nameScore, std::to_string(scored));
        EXPECT_EQ(view.message, "Вы набрали рекордное число очков\r\nВаше имя будет занесено в список лучших"_cp);
        EXPECT_FALSE(view.cancelEnabled);
        EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{false, false, false}));
        EXPECT_FALSE(view.portraitEnabled[0]);
    } else {
        EXPECT_EQ(g.recordPosition, 4);
        EXPECT_FALSE(view.panel(Panel::Frame3));
        EXPECT_EQ(view.message, std::string("Проигрыш. Количество набранных очков "_cp) + std::to_string(scored) +
                                    std::string("\r\nПопробуйте ещё раз..."_cp));
        EXPECT_EQ(view.score, "0");
        EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{true, true, true}));
        EXPECT_TRUE(view.portraitEnabled[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, LostGameTest,
                         ::testing::Values(LostGameCase{"with_a_record", 5, true},
                                           LostGameCase{"without_a_record", 100000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cancel button's own steps are in Player::cancelYes; then EndGame.
class CancelTest : public GameWithDatabase {
protected:
    // What every cancelled game that reaches no row must show: the loss message with the given
    // score, the Choosing stage, a zero score, portraits 0 to 9 visible, enabled and lowered, and
    // the database closed.
    void expectReset(int score) {
        EXPECT_EQ(view.message, std::string("Проигрыш. Количество набранных очков "_cp) + std::to_string(score) +
                                    std::string("\r\nПопробуйте ещё раз..."_cp));
        EXPECT_EQ(g.stage, Choosing);
        EXPECT_EQ(g.score, 0);
        EXPECT_TRUE(view.panel(Panel::Frame1));
        EXPECT_FALSE(view.panel(Panel::Frame2));
        EXPECT_FALSE(view.cancelEnabled);
        EXPECT_FALSE(view.continueEnabled);
        EXPECT_TRUE(view.allKeysEnabled(false));
        EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{true, true, true}));
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(view.portraitVisible[i]) << i;
            EXPECT_TRUE(view.portraitEnabled[i]) << i;
            EXPECT_FALSE(view.portraitRaised[i]) << i;
        }
        EXPECT_EQ(g.database, nullptr);
    }
};

// Cancelling at the level prompt, before Continue, draws no word and reports a score of 0.
TEST_F(CancelTest, BeforeALevelEndsTheGameWithNoScore) {
    writeScores(database(), kStudentBon, {scoreValue(300), scoreValue(200), scoreValue(100)});
    const std::size_t workBefore = readNames(database(), "WorkCity").size();
    player.clickPortrait(4);
    player.cancelYes();
    expectReset(0);
    EXPECT_EQ(readNames(database(), "WorkCity").size(), workBefore) << "no word was drawn";
}

// Portrait 1's first word is laid out but unplayed; a score of 0 is below all three stored values,
// so the game resets.
TEST_F(CancelTest, DuringAWordWithoutARecordResetsTheGame) {
    writeScores(database(), kStudentBon, {scoreValue(300), scoreValue(200), scoreValue(100)});
    player.clickPortrait(1);
    player.pressContinue();
    player.cancelYes();
    expectReset(0);
}

// With row 3 at 5, the score after one word and one hit ranks third; cancelling opens the name
// entry yet leaves the stage at Playing, the score and the pressed key as they were, and portraits
// and settings menus disabled.
TEST_F(CancelTest, DuringAWordWithARecordOpensTheNameEntryAndLeavesTheWordInPlay) {
    writeScores(database(), kStudentBon, {scoreValue(300), scoreValue(200), scoreValue(5)});
    player.clickPortrait(1);  // two words
    player.pressContinue();
    player.solveWord();
    player.pressContinue();
    const int score = g.score;
    const std::string word = view.laidOutWord();
    std::uint8_t first = static_cast<std::uint8_t>(word[0]);
    if (first == kLetterShortI) first = kLetterI;
    player.pressKey(first);
    const int pressedScore = g.score;
    ASSERT_GT(pressedScore, score);
    player.cancelYes();

    EXPECT_EQ(g.recordPosition, 3);
    EXPECT_TRUE(view.panel(Panel::Frame3));
    EXPECT_EQ(view.nameScore, std::to_string(pressedScore));
    EXPECT_EQ(view.message, "Вы набрали рекордное число очков\r\nВаше имя будет занесено в список лучших"_cp);
    EXPECT_FALSE(view.cancelEnabled);
    EXPECT_FALSE(view.continueEnabled);
    EXPECT_EQ(g.stage, Playing);
    EXPECT_EQ(g.score, pressedScore);
    EXPECT_FALSE(view.keyEnabled[keyOfCode(first)]);
    int enabledKeys = 0;
    for (bool enabled : view.keyEnabled) enabledKeys += enabled;
    EXPECT_EQ(enabledKeys, kKeyCount - 1) << "the keys not yet pressed stay enabled";
    for (bool enabled : view.portraitEnabled) EXPECT_FALSE(enabled);
    EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{false, false, false}));
}

// Stored scores of 100000 and above keep the level's score out of every row, so cancelling after
// the picture reports that score, resets the game and sets levelsDone back to 0.
TEST_F(CancelTest, AfterALevelReportsTheLevelsScoreAndResetsTheGame) {
    writeScores(database(), kStudentBon, {scoreValue(300000), scoreValue(200000), scoreValue(100000)});
    player.clickPortrait(0);
    player.pressContinue();
    player.solveWord();
    player.pressContinue();  // the picture
    player.clickPicture();
    ASSERT_EQ(g.stage, LevelDone);
    const int score = g.score;
    ASSERT_GT(score, 0);
    player.cancelYes();
    expectReset(score);
    EXPECT_EQ(g.levelsDone, 0);
}

}  // namespace
}  // namespace pelkora::test
