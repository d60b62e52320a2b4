// The records check at the end of a game, against scores written into Players.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "game/game_files.h"
#include "platform/cp1251.h"
#include "platform/record_set.h"
#include "platform/store_error.h"
#include "rules/game_end.h"
#include "tests/rules/game_with_database.h"

namespace pelkora::test {
namespace {

using test::GameWithDatabase;

// Column under which writeScores stores Студент's three best scores, the column EndGame checks
// unless a test sets g.scoreColumn.
constexpr int kStudentBon = 6;

// One parameter row: the three stored Players scores, the score the game ends with, and the row
// EndGame must report in g.recordPosition.
struct RecordsCase {
    const char* name;
    std::array<std::optional<int>, 3> stored;  // rows 1 to 3; nothing: a field without a value
    int score;
    int position;  // 4: no row reached
};

void PrintTo(const RecordsCase& c, std::ostream* os) { *os << c.name << " score " << c.score; }

class RecordsCheckTest : public GameWithDatabase, public ::testing::WithParamInterface<RecordsCase> {};

// Writes the rows, ends a game and checks both outcomes: a reached row opens the name entry and
// resets nothing, while position 4 reports the loss, zeroes the score, re-enables the portraits
// and enables the settings menus last.
TEST_P(RecordsCheckTest, FindsTheHighestRowTheScoreReachesOrTies) {
    const RecordsCase& c = GetParam();
    std::array<FieldValue, 3> rows;
    for (int i = 0; i < 3; ++i)
        if (c.stored[i]) rows[i] = FieldValue(std::int64_t{*c.stored[i]});
    writeScores(database(), kStudentBon, rows);
    g.score = c.score;
    EndGame(g, view);

    EXPECT_EQ(g.recordPosition, c.position);
    EXPECT_EQ(g.database, nullptr);
    EXPECT_TRUE(view.panel(Panel::Frame1));
    EXPECT_FALSE(view.panel(Panel::Frame2));
    // Frame1 is shown and Frame2 hidden before either branch's own first call, which is third in
    // the log.
    EXPECT_EQ(view.log[0], "SetPanelVisible(Frame1,true)");
    EXPECT_EQ(view.log[1], "SetPanelVisible(Frame2,false)");
    EXPECT_EQ(view.messageFontSize, 12);
    if (c.position < 4) {
        EXPECT_EQ(view.log[2], "OpenNameEntry(" + std::to_string(c.score) + ")");
        EXPECT_EQ(view.message, "Вы набрали рекордное число очков\r\nВаше имя будет занесено в список лучших"_cp);
        EXPECT_TRUE(view.panel(Panel::Frame3));
        EXPECT_EQ(view.nameScore, std::to_string(c.score));
        EXPECT_FALSE(view.cancelEnabled);
        EXPECT_EQ(g.score, c.score) << "nothing of the game is reset";
        EXPECT_EQ(view.count("SetPortraitsEnabled"), 0);
    } else {
        EXPECT_EQ(view.log[2], "SetPortraitsEnabled(true)");
        EXPECT_EQ(view.message, std::string("Проигрыш. Количество набранных очков "_cp) + std::to_string(c.score) +
                                    std::string("\r\nПопробуйте ещё раз..."_cp));
        EXPECT_FALSE(view.panel(Panel::Frame3));
        EXPECT_EQ(g.score, 0) << "the game is reset";
        EXPECT_EQ(view.log.back(), "SetSettingsMenusEnabled(true)");
    }
}

// Each expected position is one plus the number of stored values above the score, a missing value
// counting as above any score: for {100, 300, 200} and 250 only 300 is above, giving 2, although
// 250 beats row 1; for {300, none, 100} and 250 two values count, giving 3.
INSTANTIATE_TEST_SUITE_P(
    Scores, RecordsCheckTest,
    ::testing::Values(RecordsCase{"between_rows_2_and_1", {300, 200, 100}, 250, 2},
                      RecordsCase{"ties_row_2", {300, 200, 100}, 200, 2},
                      RecordsCase{"ties_row_1", {300, 200, 100}, 300, 1},
                      RecordsCase{"above_all", {300, 200, 100}, 301, 1},
                      RecordsCase{"ties_row_3", {300, 200, 100}, 100, 3},
                      RecordsCase{"below_all", {300, 200, 100}, 99, 4},
                      RecordsCase{"counts_rows_not_places", {100, 300, 200}, 250, 2},
                      RecordsCase{"zero_ties_a_stored_zero", {50, 20, 0}, 0, 3},
                      RecordsCase{"no_value_is_never_reached", {300, std::nullopt, 100}, 250, 3},
                      RecordsCase{"no_values_at_all", {std::nullopt, std::nullopt, std::nullopt}, 100000, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A check at 150 reaches row 3 and opens the entry; a later check at 10 reaches no row yet leaves
// recordPosition at 3 and the entry's score at 150, while a check at 200 replaces both.
TEST_F(GameWithDatabase, ACheckThatReachesNoRowLeavesAnOpenEntrysRowAndScore) {
    writeScores(database(), kStudentBon,
                {FieldValue(std::int64_t{300}), FieldValue(std::int64_t{200}), FieldValue(std::int64_t{100})});
    g.score = 150;
    EndGame(g, view);
    ASSERT_EQ(g.recordPosition, 3);
    g.score = 10;  // a new game ends before the entry is written
    EndGame(g, view);
    EXPECT_EQ(g.recordPosition, 3);
    EXPECT_EQ(view.nameScore, "150");
    EXPECT_TRUE(view.panel(Panel::Frame3));
    g.score = 200;  // another check that reaches a row counts afresh
    EndGame(g, view);
    EXPECT_EQ(g.recordPosition, 2);
    EXPECT_EQ(view.nameScore, "200");
}

// recordColumn changes only with a check that reaches a row: 150 against column 5's 900/800/700
// reaches none and the Студент column stays, while 850 ranks behind only 900 and takes column 5.
TEST_F(GameWithDatabase, ARecordKeepsTheColumnOfItsCheckUntilTheNextRecord) {
    writeScores(database(), 5,
                {FieldValue(std::int64_t{900}), FieldValue(std::int64_t{800}), FieldValue(std::int64_t{700})});
    writeScores(database(), kStudentBon,
                {FieldValue(std::int64_t{300}), FieldValue(std::int64_t{200}), FieldValue(std::int64_t{100})});
    g.scoreColumn = kStudentBon;
    g.score = 150;
    EndGame(g, view);
    ASSERT_EQ(g.recordPosition, 3);
    EXPECT_EQ(g.recordColumn, kStudentBon);

    // The difficulty changes while the entry waits; a check without a record keeps the entry's column.
    g.scoreColumn = 5;
    g.score = 150;
    EndGame(g, view);
    EXPECT_EQ(g.recordPosition, 3);
    EXPECT_EQ(g.recordColumn, kStudentBon);

    g.score = 850;
    EndGame(g, view);
    EXPECT_EQ(g.recordPosition, 2);
    EXPECT_EQ(g.recordColumn, 5);
}

// 500 is below every score in column 5 (position 4) and above every score in Студент's column
// (position 1), so only g.scoreColumn decides the result.
TEST_F(GameWithDatabase, TheCheckReadsTheCurrentDifficultysColumn) {
    // Крутой's column holds a high score, Студент's a low one.
    writeScores(database(), 5,
                {FieldValue(std::int64_t{900}), FieldValue(std::int64_t{800}), FieldValue(std::int64_t{700})});
    writeScores(database(), kStudentBon,
                {FieldValue(std::int64_t{3}), FieldValue(std::int64_t{2}), FieldValue(std::int64_t{1})});
    g.score = 500;
    g.scoreColumn = 5;
    EndGame(g, view);
    EXPECT_EQ(g.recordPosition, 4);
    // The first check reached no row and reset the score to 0, so it is set again.
    g.score = 500;
    g.scoreColumn = kStudentBon;
    EndGame(g, view);
    EXPECT_EQ(g.recordPosition, 1);
}

// With the last Players row deleted two rows remain; EndGame must throw a StoreError whose message
// names the table, close the database, leave recordPosition at 4 and open no name entry.
TEST_F(GameWithDatabase, APlayersTableWithoutItsThreeRowsIsAClearFailure) {
    editTable(database(), "Players", [](Recordset& players) {
        players.moveLast();
        players.deleteCurrent();
    });
    g.score = 1000;
    try {
        EndGame(g, view);
        FAIL() << "no failure";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("Players"), std::string::npos) << e.what();
    }
    EXPECT_EQ(g.database, nullptr);
    EXPECT_EQ(g.recordPosition, 4);
    EXPECT_EQ(view.count("OpenNameEntry"), 0);
}

}  // namespace
}  // namespace pelkora::test
