#include "store/best_players.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "rules/game_setup.h"
#include "store/game_database.h"
#include "tests/play/database_file.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

using pelkora::testing::GameFolder;
using Row = PlayersFileRow;

// Three rows with a distinct value in every field.
std::vector<Row> DistinctRows() {
    return {
        Row{"Аня", "Боря", "Вера", "Гена", "400", "300", "200", "100"},
        Row{"Даша", "Егор", "Жора", "Зоя", "40", "30", "20", "10"},
        Row{"Инна", "Костя", "Лида", "Миша", "4", "3", "2", "1"},
    };
}

class BestPlayersTest : public ::testing::Test {
protected:
    BestPlayersTest() { SetStartValues(g); }
    std::filesystem::path database() const { return folder.file("pelbase.mdb"); }

    GameFolder folder;
    GameState g;
};

TEST_F(BestPlayersTest, LinesFollowTheGroupsOfThePanelRowByRow) {
    WritePlayersFile(database(), DistinctRows());
    const BestPlayersLines lines = ReadBestPlayers(g);
    const std::vector<std::string> expected{
        "Аня - 400", "Даша - 40", "Инна - 4",    // Интеллектуалы
        "Боря - 300", "Егор - 30", "Костя - 3",  // Крутые
        "Вера - 200", "Жора - 20", "Лида - 2",   // Студенты
        "Гена - 100", "Зоя - 10", "Миша - 1",    // Дауны
    };
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(cp1251::toUtf8(lines[i]), expected[i]) << i;
}

TEST_F(BestPlayersTest, AFieldWithoutValueAddsNothingButTheSeparatorStays) {
    std::vector<Row> rows = DistinctRows();
    rows[0][0].reset();             // name missing
    rows[1][4].reset();             // score missing
    rows[2][0].reset();             // both missing
    rows[2][4].reset();
    rows[0][1] = "";                // an empty name, as an entry may store it
    rows[1][6] = "0";
    WritePlayersFile(database(), rows);
    const BestPlayersLines lines = ReadBestPlayers(g);
    EXPECT_EQ(cp1251::toUtf8(lines[0]), " - 400");
    EXPECT_EQ(cp1251::toUtf8(lines[1]), "Даша - ");
    EXPECT_EQ(cp1251::toUtf8(lines[2]), " - ");
    EXPECT_EQ(cp1251::toUtf8(lines[3]), " - 300");
    EXPECT_EQ(cp1251::toUtf8(lines[7]), "Жора - 0");
}

TEST_F(BestPlayersTest, ReadingLeavesTheDatabaseOpenForTheNextOpenToReplace) {
    ReadBestPlayers(g);
    ASSERT_TRUE(g.database);
    ASSERT_TRUE(g.playersRecordset);
    // The next operation opens it anew over the one left open.
    OpenPlayersForNameKey(g);
    EXPECT_EQ(g.playersRecordset->field(0).asText(), g.playersRecordset->field("Intelektual").asText());
    CloseGameDatabase(g);
}

TEST_F(BestPlayersTest, AWriteChangesOnlyTheTwoFieldsOfItsRowAndDifficulty) {
    for (int row = 1; row <= 3; ++row) {
        for (int column = 4; column <= 7; ++column) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
            WritePlayersFile(database(), DistinctRows());
            OpenPlayersForNameKey(g);
            WriteBestPlayer(g, PendingNameEntry{row, column, 777}, "Пётр"_cp);
            CloseGameDatabase(g);

            std::vector<Row> expected = DistinctRows();
            const auto r = static_cast<std::size_t>(row - 1);
            expected[r][static_cast<std::size_t>(column)] = "777";
            expected[r][static_cast<std::size_t>(column - 4)] = "Пётр";
            EXPECT_EQ(ReadPlayersFile(database()), expected);
        }
    }
}

TEST_F(BestPlayersTest, TheNameIsStoredExactlyAsTyped) {
    const std::vector<std::string> names{
        "",                                  // empty, not missing
        "  Оля  ",                           // blanks kept
        "'); DROP TABLE Players; --",        // stays a name
        "ABCDEFGHIJKLMNOPQRST",              // twenty characters
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        OpenPlayersForNameKey(g);
        WriteBestPlayer(g, PendingNameEntry{2, 6, 55}, *cp1251::fromUtf8(name));
        CloseGameDatabase(g);
        const std::vector<Row> rows = ReadPlayersFile(database());
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1][2], std::optional<std::string>(name));
        EXPECT_EQ(rows[1][6], std::optional<std::string>("55"));
    }
}

TEST_F(BestPlayersTest, AKeyOtherThanEnterOpensWithPlayersOnItsFirstRowAndChangesNothing) {
    WritePlayersFile(database(), DistinctRows());
    ReadBestPlayers(g);  // leaves Players on no row after its three reads
    OpenPlayersForNameKey(g);
    ASSERT_TRUE(g.playersRecordset->hasCurrent());
    EXPECT_EQ(cp1251::toUtf8(g.playersRecordset->field("Intelektual").asText()), "Аня");
    CloseGameDatabase(g);
    EXPECT_EQ(ReadPlayersFile(database()), DistinctRows());
}

}  // namespace
}  // namespace pelkora::test
