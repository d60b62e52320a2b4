// Drawing words from the game database and laying them out in the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/settings_tables.h"
#include "platform/cp1251.h"
#include "platform/store_error.h"
#include "rules/game_setup.h"
#include "rules/level_stages.h"
#include "rules/word_play.h"
#include "store/word_decoder.h"
#include "tests/rules/game_with_database.h"

namespace pelkora::test {
namespace {

using test::GameWithDatabase;

// The position the first number of a never-seeded generator picks among count records.
int firstDrawPosition(int count) {
    std::mt19937 fresh;
    // Dividing by 2^32 maps the 32-bit output into [0, 1), so the floor lies in 0 to count - 1; u
    // = 0.5 with 11 records would give 5.
    const double u = double(fresh()) / 4294967296.0;
    return int(std::floor(u * count));
}

// A word and the left position its first cell must get.
struct LayoutCase {
    std::string_view word;
    int firstLeft;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << cp1251::toUtf8(c.word); }

class DrawLayoutTest : public GameWithDatabase, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DrawLayoutTest, LaysTheWordOutFaceDownFromTheStartTable) {
    const LayoutCase& c = GetParam();
    writeWordsCp1251(database(), "WorkCity", {c.word});
    // A value the draw must overwrite, so the test can tell that the start position was computed.
    g.cellLeft = 7777;
    DrawNewWord(g, view);
    const int length = int(c.word.size());
    EXPECT_EQ(g.wordLength, length);
    EXPECT_EQ(g.currentWord, c.word);
    EXPECT_EQ(view.laidOutWord(), c.word);
    for (int i = 0; i < length; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(view.cells[i].visible);
        EXPECT_FALSE(view.cells[i].faceUp);
        // Cells step 480 apart on a top of 1900; the expected first left falls as the word
        // lengthens, e.g. 3120 for two letters, 2400 for five and 1920 for seven.
        EXPECT_EQ(view.cells[i].left, c.firstLeft + 480 * i);
        EXPECT_EQ(view.cells[i].top, 1900);
    }
    // cellLeft ends one step past the last cell: for ВОРОНЕЖ, 1920 + 480 × 7 = 5280.
    EXPECT_EQ(g.cellLeft, c.firstLeft + 480 * length);
    EXPECT_EQ(g.lettersShown, 0);
    EXPECT_EQ(g.database, nullptr) << "closed at the end of the draw";
    EXPECT_TRUE(readNames(database(), "WorkCity").empty()) << "the drawn record is deleted";
    // Each cell: visible, face down, its letter, its place.
    EXPECT_EQ(view.log[0], "SetCellVisible(0,true)");
    EXPECT_EQ(view.log[1], "SetCellFaceUp(0,false)");
    EXPECT_EQ(view.log[2], "SetCellText(0," + cp1251::toUtf8(c.word.substr(0, 1)) + ")");
    EXPECT_EQ(view.log[3], "PlaceCell(0," + std::to_string(c.firstLeft) + ",1900)");
}

INSTANTIATE_TEST_SUITE_P(Lengths, DrawLayoutTest,
                         ::testing::Values(LayoutCase{"ОБ"_cp, 3120}, LayoutCase{"ВОРОНЕЖ"_cp, 1920},
                                           LayoutCase{"КРАСНОГОРСКИЙ"_cp.substr(0, 12), 720},
                                           LayoutCase{"КРАСНОГОРСКИЙ"_cp, 420}, LayoutCase{"АБВГДЕЖЗИКЛМНО"_cp, 180},
                                           LayoutCase{"ТВЕРЬ"_cp, 2400}));

// For a one-letter word cell 0 is placed at the incoming cellLeft of 5555 instead of a computed
// start, and cell 1 stays hidden.
TEST_F(GameWithDatabase, AOneLetterWordKeepsCellLeft) {
    writeWordsCp1251(database(), "WorkCity", {"Я"_cp});
    g.cellLeft = 5555;
    DrawNewWord(g, view);
    EXPECT_EQ(view.cells[0].left, 5555);
    EXPECT_EQ(view.cells[0].top, 1900);
    EXPECT_EQ(g.cellLeft, 5555 + 480);
    EXPECT_FALSE(view.cells[1].visible);
}

// An 18-character stored word is cut to its first 14 and laid out from 180 like any 14-letter
// word; its 14 letters differ, so solveWord needs 14 presses, which 30 tries cover, and the word
// count drops from 2 to 1.
TEST_F(GameWithDatabase, AStoredWordOfMoreThanFourteenCharactersIsPlayedByItsFirstFourteen) {
    writeWordsCp1251(database(), "WorkCity", {"АБВГДЕЖЗИКЛМНОПРСТ"_cp});
    g.triesLeft = 30;
    g.wordsLeft = 2;
    DrawNewWord(g, view);
    EXPECT_EQ(g.wordLength, 14);
    EXPECT_EQ(g.currentWord, "АБВГДЕЖЗИКЛМНО"_cp);
    EXPECT_EQ(view.cells[0].left, 180);
    EXPECT_EQ(g.cellLeft, 180 + 14 * 480);
    // pressKey refuses disabled keys, so they are enabled before solving.
    view.SetKeysEnabled(true);
    EXPECT_EQ(player.solveWord(), 14);
    EXPECT_EQ(g.wordsLeft, 1);
}

// The hyphens in cells 4 and 9 stand face up and count as two letters shown.
TEST_F(GameWithDatabase, HyphensStandFaceUpAndAreCounted) {
    writeWordsCp1251(database(), "WorkCity", {"ТИХО-ТИХО-ТИХО"_cp});
    DrawNewWord(g, view);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(view.cells[i].faceUp, i == 4 || i == 9) << i;
    EXPECT_EQ(g.lettersShown, 2);
    // Laid out face down first, then the hyphens turned up.
    EXPECT_LT(view.find("PlaceCell(13,6420,1900)"), view.find("SetCellFaceUp(4,true)"));
}

// With eleven records the expected pick comes from firstDrawPosition, and the other ten must keep
// their order after the delete.
TEST_F(GameWithDatabase, TheDrawTakesTheRecordAtTheGeneratorsPositionAndDeletesIt) {
    std::vector<std::string_view> words{"АРАЛ"_cp,   "БАЙКАЛ"_cp, "ВАЛДАЙ"_cp, "ГЖЕЛЬ"_cp, "ДОН"_cp, "ЕЙСК"_cp,
                                        "ЖИЗДРА"_cp, "ЗЕЯ"_cp,    "ИШИМ"_cp,   "КАМА"_cp,  "ЛЕНА"_cp};
    writeWordsCp1251(database(), "WorkCity", words);
    const int position = firstDrawPosition(int(words.size()));
    DrawNewWord(g, view);
    EXPECT_EQ(view.laidOutWord(), words[position]);
    std::vector<FieldValue> rest;
    for (int i = 0; i < int(words.size()); ++i)
        if (i != position) rest.emplace_back(std::string(words[i]));
    EXPECT_EQ(readNames(database(), "WorkCity"), rest);
}

// An emptied working table is refilled from WordCity and one word is drawn from it, leaving one
// fewer than the word table holds.
TEST_F(GameWithDatabase, AnEmptyWorkingTableIsRefilledBeforeTheDraw) {
    const std::vector<FieldValue> wordTable = readNames(database(), "WordCity");
    ASSERT_GT(wordTable.size(), 1u);
    writeNames(database(), "WorkCity", {});
    DrawNewWord(g, view);
    EXPECT_EQ(readNames(database(), "WorkCity").size(), wordTable.size() - 1);
    EXPECT_EQ(readNames(database(), "WordCity"), wordTable) << "the word table is never changed";
}

TEST_F(GameWithDatabase, ARecordWithoutANameIsDeletedAndTheDrawMadeAgain) {
    const FieldValue none, empty{std::string()};
    // Seven records and one real name: ДОН is the only word that can be laid out, so every record
    // left afterwards must be a blank.
    writeNames(database(), "WorkCity", {none, empty, none, empty, FieldValue(std::string("ДОН"_cp)), none, empty});
    DrawNewWord(g, view);
    EXPECT_EQ(view.laidOutWord(), "ДОН"_cp);
    EXPECT_EQ(g.wordLength, 3);
    const std::vector<FieldValue> left = readNames(database(), "WorkCity");
    for (const FieldValue& name : left) EXPECT_TRUE(name.isNull() || name.asText().empty());
    // Seven records less ДОН leave six, so fewer than six means at least one blank was deleted
    // too.
    EXPECT_LT(left.size(), 6u) << "the fixed sequence draws a blank first, which goes";
}

// Both blanks go before any word can be laid out; the emptied table is then refilled from WordCity
// and one word drawn, leaving one fewer than the word table.
TEST_F(GameWithDatabase, BlanksThatEmptyTheWorkingTableLeadToARefill) {
    writeNames(database(), "WorkCity", {FieldValue(), FieldValue(std::string())});
    const std::vector<FieldValue> wordTable = readNames(database(), "WordCity");
    DrawNewWord(g, view);
    EXPECT_GE(g.wordLength, 1);
    EXPECT_EQ(readNames(database(), "WorkCity").size(), wordTable.size() - 1);
}

// theme indexes kThemes; wordTable is what that theme's word table holds before the draw.
struct NoWordsCase {
    const char* name;
    int theme;
    std::vector<FieldValue> wordTable;
};

void PrintTo(const NoWordsCase& c, std::ostream* os) { *os << c.name; }

class NoWordsTest : public GameWithDatabase, public ::testing::WithParamInterface<NoWordsCase> {};

// An empty word table and one of only blanks must each throw a StoreError naming the theme in
// guillemets and the database file by its full path in the current directory, with no cell touched
// and the working table still empty.
TEST_P(NoWordsTest, AThemeWithoutWordsIsAClearFailureNamingTheTheme) {
    const NoWordsCase& c = GetParam();
    const ThemeRow& theme = kThemes[c.theme];
    g.themeName = theme.caption;
    g.wordTable = theme.wordTable;
    g.workTable = theme.workTable;
    writeNames(database(), theme.wordTable, c.wordTable);
    writeNames(database(), theme.workTable, {});
    try {
        DrawNewWord(g, view);
        FAIL() << "no failure";
    } catch (const StoreError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("«" + cp1251::toUtf8(theme.caption) + "»"), std::string::npos) << message;
        EXPECT_NE(message.find("pelbase.mdb"), std::string::npos) << message;
        // The file by its path, as every message about a file names it.
        EXPECT_EQ(message, "Для темы «" + cp1251::toUtf8(theme.caption) + "» нет ни одного слова: таблица " +
                               std::string(theme.wordTable) + " файла «" +
                               (std::filesystem::current_path() / "pelbase.mdb").string() + "» не содержит слов.");
    }
    EXPECT_EQ(g.database, nullptr);
    EXPECT_EQ(view.count("SetCell"), 0);
    EXPECT_TRUE(readNames(database(), theme.workTable).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Themes, NoWordsTest,
    ::testing::Values(NoWordsCase{"empty_word_table", 1, {}},
                      NoWordsCase{"only_blanks", 2, {FieldValue(), FieldValue(std::string()), FieldValue()}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two fresh game states drawing from the same working table lay out the same word, and it equals
// the record at firstDrawPosition once put through DecodeWord.
TEST_F(GameWithDatabase, TwoRunsFromTheSameWorkingTableDrawTheSameFirstWord) {
    const std::vector<FieldValue> work = readNames(database(), "WorkCity");
    ASSERT_GT(work.size(), 10u);
    std::string first[2];
    for (std::string& word : first) {
        writeNames(database(), "WorkCity", work);  // the same working table for each run
        GameState run;
        SetStartValues(run);
        RecordingGameView runView;
        DrawNewWord(run, runView);
        word = runView.laidOutWord();
    }
    EXPECT_EQ(first[0], first[1]);
    GameState decoded;
    // DecodeWord reads and rewrites currentWord, so the stored text is put there first and
    // compared after decoding.
    decoded.currentWord = work[firstDrawPosition(int(work.size()))].asText();
    DecodeWord(decoded);
    EXPECT_EQ(first[0], decoded.currentWord);
}

class OutsideStageTest : public GameWithDatabase, public ::testing::WithParamInterface<int> {};

// For stages 0, -1 and 5, outside 1 to 4, RunRoundStage disables Continue first and lays out a
// word, yet leaves the stage, panels and portraits untouched.
TEST_P(OutsideStageTest, AStageOutsideOneToFourDrawsAWordAndChangesNothingElse) {
    g.stage = GetParam();
    writeWordsCp1251(database(), "WorkCity", {"ОМСК"_cp});
    // Continue is enabled and the log cleared so that the first logged call is the stage's own.
    view.SetContinueEnabled(true);
    view.clearLog();
    RunRoundStage(g, view, pictures);
    EXPECT_EQ(g.stage, GetParam());
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log[0], "SetContinueEnabled(false)");
    EXPECT_EQ(view.laidOutWord(), "ОМСК"_cp);
    EXPECT_EQ(view.count("SetPanel"), 0);
    EXPECT_EQ(view.count("SetPortrait"), 0);
    // Frame1, shown from the start, is still shown.
    EXPECT_TRUE(view.panel(Panel::Frame1));
}

INSTANTIATE_TEST_SUITE_P(Stages, OutsideStageTest, ::testing::Values(0, -1, 5));

}  // namespace
}  // namespace pelkora::test
