// The letter guess and the end of a word, on words laid into the cells by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "rules/game_setup.h"
#include "rules/word_play.h"
#include "tests/rules/player_actions.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {
namespace {

// A level in play with the word in the cells, face down, hyphens face up.
struct WordInPlay {
    GameState g;
    RecordingGameView view;
    RecordingPictureView pictures{&view};
    test::Player player{g, view, pictures};

    // Each cell gets its letter as a one-byte slice of the code-page word. Hyphens start face up
    // and count as already shown, so УЛАН-УДЭ starts with lettersShown at 1.
    WordInPlay(std::string_view word, int triesLeft, int wordsLeft) {
        SetStartValues(g);
        g.stage = Playing;
        g.triesLeft = triesLeft;
        g.wordsLeft = wordsLeft;
        g.currentWord = word;
        g.wordLength = int(word.size());
        for (int i = 0; i < g.wordLength; ++i) {
            view.SetCellVisible(i, true);
            view.SetCellText(i, word.substr(i, 1));
            view.SetCellFaceUp(i, word[i] == '-');
            if (word[i] == '-') ++g.lettersShown;
        }
        // The keys are enabled and the log cleared, so each test sees only the calls of its own
        // presses.
        view.SetKeysEnabled(true);
        view.clearLog();
    }

    std::vector<bool> faceUp() const {
        std::vector<bool> up;
        for (int i = 0; i < g.wordLength; ++i) up.push_back(view.cells[i].faceUp);
        return up;
    }
};

// A key's code is the first byte of its one-letter code-page string.
std::uint8_t code(std::string_view letter) { return static_cast<std::uint8_t>(letter[0]); }

// faceUp lists each cell's expected face after the press, and turnedUp is the number of cells that
// press turns.
struct GuessCase {
    const char* name;
    std::string_view word;
    std::string_view key;
    std::vector<bool> faceUp;  // after the press
    int turnedUp;
};

void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.name; }

class GuessLetterTest : public ::testing::TestWithParam<GuessCase> {};

// The start difficulty pays 10 points per turned cell, and each turned cell gives a try back while
// the press costs one. Three hits on 20 tries leave 20 + 3 − 1 = 22; a miss leaves 19.
TEST_P(GuessLetterTest, TurnsUpTheMatchingCellsScoringEachAndGivingTriesBack) {
    const GuessCase& c = GetParam();
    WordInPlay w(c.word, 20, 3);
    const int shownBefore = w.g.lettersShown;
    w.player.pressKey(code(c.key));
    EXPECT_EQ(w.faceUp(), c.faceUp);
    EXPECT_EQ(w.g.score, 10 * c.turnedUp);
    EXPECT_EQ(w.g.triesLeft, 20 + c.turnedUp - 1);
    EXPECT_EQ(w.g.lettersShown, shownBefore + c.turnedUp);
    EXPECT_EQ(w.g.letterCode, code(c.key)) << "the key's code again when the press ends";
    EXPECT_EQ(w.view.count("ShowScore("), c.turnedUp) << "the score counter after each cell";
    EXPECT_EQ(w.view.count("ShowTriesLeft("), 1) << "the tries counter once per press";
    EXPECT_EQ(w.view.triesLeft, std::to_string(20 + c.turnedUp - 1));
    EXPECT_EQ(w.view.log.back(), "ShowTriesLeft(" + std::to_string(20 + c.turnedUp - 1) + ")");
}

// The cases pin the matching rules. И also turns up Й, Е never turns up Ё, an upper-case key turns
// up no lower-case letter, and hyphens stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Words, GuessLetterTest,
    ::testing::Values(GuessCase{"three_of_one_letter", "МОЛОКО"_cp, "О"_cp, {false, true, false, true, false, true}, 3},
                      GuessCase{"a_miss", "МОЛОКО"_cp, "Ы"_cp, {false, false, false, false, false, false}, 0},
                      GuessCase{"i_turns_up_short_i", "ЗАЙЧИК"_cp, "И"_cp, {false, false, true, false, true, false}, 2},
                      GuessCase{"i_on_short_i_alone", "ЧАЙ"_cp, "И"_cp, {false, false, true}, 1},
                      GuessCase{"hyphen_stays_and_letters_turn",
                                "УЛАН-УДЭ"_cp,
                                "У"_cp,
                                {true, false, false, false, true, true, false, false},
                                2},
                      GuessCase{"yo_is_not_ye", "ЁЛКА"_cp, "Е"_cp, {false, false, false, false}, 0},
                      GuessCase{"lower_case_is_not_upper", "Мох"_cp, "Х"_cp, {false, false, false}, 0},
                      GuessCase{"hyphen_matches_no_key", "А-Я"_cp, "А"_cp, {true, true, false}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressing every key once cannot finish a word holding Ё or a lower-case letter. Continue stays
// off, the word count stays at 1, and some cell stays hidden.
TEST(GuessLetter, AWordWithYoOrLowerCaseCanNeverBeSolved) {
    for (std::string_view word : {"ЁЖ"_cp, "Ёж"_cp, "ДОм"_cp}) {
        WordInPlay w(word, 60, 1);
        for (int key = 0; key < kKeyCount; ++key) w.player.pressKey(keyCode(key));
        EXPECT_FALSE(w.view.continueEnabled) << cp1251::toUtf8(word);
        EXPECT_EQ(w.g.wordsLeft, 1);
        EXPECT_LT(w.g.lettersShown, w.g.wordLength);
    }
}

// The last letter of a word, with more words to go, keeps the stage. The tries counter follows the
// score, then continue is enabled, the keys are disabled and the new word count is shown.
// lettersShown drops back to 0.
TEST(FinishWord, AWordWithMoreToGoLeavesTheStageAndPaysNoBonus) {
    WordInPlay w("ДОН"_cp, 9, 3);
    w.player.pressKey(code("Д"_cp));
    w.player.pressKey(code("О"_cp));
    w.view.clearLog();
    w.player.pressKey(code("Н"_cp));
    EXPECT_EQ(w.g.stage, Playing);
    EXPECT_EQ(w.g.wordsLeft, 2);
    EXPECT_EQ(w.view.wordsLeft, "2");
    EXPECT_EQ(w.g.triesLeft, 9);
    EXPECT_EQ(w.g.score, 30);
    EXPECT_EQ(w.g.lettersShown, 0);
    EXPECT_TRUE(w.view.continueEnabled);
    EXPECT_TRUE(w.view.allKeysEnabled(false));
    EXPECT_EQ(w.view.log,
              (std::vector<std::string>{"SetCellFaceUp(2,true)", "ShowScore(30)", "ShowTriesLeft(9)",
                                        "SetContinueEnabled(true)", "SetKeysEnabled(false)", "ShowWordsLeft(2)"}));
}

// The miss leaves 3 tries and the three hits keep them. Then the tries are paid into the score one
// at a time, each step logging tries then score: 30 → 40 → 50 → 60, with the stage set to
// WordSolved.
TEST(FinishWord, TheLevelsLastWordPaysTenPointsForEveryTryLeft) {
    WordInPlay w("ОБЬ"_cp, 4, 1);
    w.player.pressKey(code("Ы"_cp));  // a miss: 3 tries left
    w.player.pressKey(code("О"_cp));
    w.player.pressKey(code("Б"_cp));
    w.view.clearLog();
    w.player.pressKey(code("Ь"_cp));
    EXPECT_EQ(w.g.stage, WordSolved);
    EXPECT_EQ(w.g.triesLeft, 0);
    EXPECT_EQ(w.view.triesLeft, "0");
    EXPECT_EQ(w.g.score, 30 + 10 * 3);
    EXPECT_EQ(w.view.score, "60");
    EXPECT_EQ(w.g.wordsLeft, 0);
    EXPECT_TRUE(w.view.continueEnabled);
    EXPECT_EQ(w.view.log, (std::vector<std::string>{
                              "SetCellFaceUp(2,true)", "ShowScore(30)", "ShowTriesLeft(3)", "SetContinueEnabled(true)",
                              "SetKeysEnabled(false)", "ShowWordsLeft(0)", "ShowTriesLeft(2)", "ShowScore(40)",
                              "ShowTriesLeft(1)", "ShowScore(50)", "ShowTriesLeft(0)", "ShowScore(60)"}));
}

// Both hyphens start shown, yet the word ends only with the next press. That press, a miss here,
// takes tries from 5 to 4 and then closes the word.
TEST(FinishWord, AWordOfHyphensIsClosedOnlyByTheNextPressWhichCostsATry) {
    WordInPlay w("--"_cp, 5, 2);
    EXPECT_EQ(w.g.lettersShown, 2);
    EXPECT_FALSE(w.view.continueEnabled);
    w.player.pressKey(code("А"_cp));
    EXPECT_EQ(w.g.triesLeft, 4);
    EXPECT_EQ(w.g.wordsLeft, 1);
    EXPECT_TRUE(w.view.continueEnabled);
}

// With a single try, each hit returns the try its press cost, so the count stays at 1 and play
// goes on.
TEST(GuessLetter, ALetterTurnedUpGivesItsTryBackSoAHitCostsNothing) {
    WordInPlay w("КОТ"_cp, 1, 2);
    w.player.pressKey(code("К"_cp));
    w.player.pressKey(code("О"_cp));
    EXPECT_EQ(w.g.triesLeft, 1);
    EXPECT_EQ(w.g.stage, Playing);
}

}  // namespace
}  // namespace pelkora::test
