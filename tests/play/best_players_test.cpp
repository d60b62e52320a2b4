/*
 * Tests the store's handling of the Players table of the game database. ReadBestPlayers turns the
 * three rows into twelve cp1251 lines of "name - score". OpenPlayersForNameKey opens the table for
 * name entry, and WriteBestPlayer stores one name and score. A parameterized suite damages the
 * table, then checks that each of three readers raises the same StoreError text, leaves the
 * database closed, and leaves the file and folder unchanged. Rows go in and out as UTF-8 through
 * the test helpers: fields 0-3 are names and fields 4-7 are their scores, so name field c pairs
 * with score field c + 4.
 */
#include "store/best_players.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_files.h"
#include "platform/cp1251.h"
#include "platform/record_set.h"
#include "rules/game_end.h"
#include "rules/game_setup.h"
#include "store/game_database.h"
#include "tests/platform/error_text.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_game_view.h"
#include "tests/support/test_database.h"

namespace pelkora::test {
namespace {

using pelkora::test::GameFolder;
using Row = PlayersRowUtf8;

// Three rows with a distinct value in every field.
std::vector<Row> distinctRows() {
    // Every value differs and each score encodes its row and field, so any field read from the
    // wrong place shows up as a wrong line.
    return {
        Row{"Аня", "Боря", "Вера", "Гена", "400", "300", "200", "100"},
        Row{"Даша", "Егор", "Жора", "Зоя", "40", "30", "20", "10"},
        Row{"Инна", "Костя", "Лида", "Миша", "4", "3", "2", "1"},
    };
}

// Each test gets a fresh game folder and a GameState set to start values, so no test sees another
// test's writes.
class BestPlayersTest : public ::testing::Test {
protected:
    BestPlayersTest() { SetStartValues(g); }
    std::filesystem::path database() const { return folder.database(); }

    GameFolder folder;
    GameState g;
};

TEST_F(BestPlayersTest, LinesFollowTheGroupsOfThePanelRowByRow) {
    writePlayersUtf8(database(), distinctRows());
    const BestPlayersLines lines = ReadBestPlayers(g);
    const std::vector<std::string> expected{
        "Аня - 400",  "Даша - 40", "Инна - 4",   // Интеллектуалы
        "Боря - 300", "Егор - 30", "Костя - 3",  // Крутые
        "Вера - 200", "Жора - 20", "Лида - 2",   // Студенты
        "Гена - 100", "Зоя - 10",  "Миша - 1",   // Дауны
    };
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(cp1251::toUtf8(lines[i]), expected[i]) << i;
}

TEST_F(BestPlayersTest, AFieldWithoutValueAddsNothingButTheSeparatorStays) {
    std::vector<Row> rows = distinctRows();
    rows[0][0].reset();  // name missing
    rows[1][4].reset();  // score missing
    rows[2][0].reset();  // both missing
    rows[2][4].reset();
    rows[0][1] = "";  // an empty name, as an entry may store it
    rows[1][6] = "0";
    writePlayersUtf8(database(), rows);
    const BestPlayersLines lines = ReadBestPlayers(g);
    EXPECT_EQ(cp1251::toUtf8(lines[0]), " - 400");
    EXPECT_EQ(cp1251::toUtf8(lines[1]), "Даша - ");
    EXPECT_EQ(cp1251::toUtf8(lines[2]), " - ");
    EXPECT_EQ(cp1251::toUtf8(lines[3]), " - 300");
    EXPECT_EQ(cp1251::toUtf8(lines[7]), "Жора - 0");
}

// Reading leaves both the database and the recordset open; the following open must still land on
// the Players table, with field 0 being Intelektual.
TEST_F(BestPlayersTest, ReadingLeavesTheDatabaseOpenForTheNextOpenToReplace) {
    ReadBestPlayers(g);
    ASSERT_TRUE(g.database);
    ASSERT_TRUE(g.playersRecordset);
    // The next operation opens it anew over the one left open.
    OpenPlayersForNameKey(g);
    EXPECT_EQ(g.playersRecordset->field(0).asText(), g.playersRecordset->field("Intelektual").asText());
    CloseGameDatabase(g);
}

// Covers every row with every score field: PendingNameEntry carries the row from 1, the score
// field, and the score. For example, row 2 with field 6 expects "777" in field 6 of row index 1
// and "Пётр" in field 2 of that row. Each pass rewrites the table, so the passes do not depend on
// one another.
TEST_F(BestPlayersTest, AWriteChangesOnlyTheTwoFieldsOfItsRowAndDifficulty) {
    for (int row = 1; row <= 3; ++row) {
        for (int column = 4; column <= 7; ++column) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
            writePlayersUtf8(database(), distinctRows());
            OpenPlayersForNameKey(g);
            WriteBestPlayer(g, PendingNameEntry{row, column, 777}, "Пётр"_cp);
            CloseGameDatabase(g);

            std::vector<Row> expected = distinctRows();
            const auto r = static_cast<std::size_t>(row - 1);
            expected[r][static_cast<std::size_t>(column)] = "777";
            expected[r][static_cast<std::size_t>(column - 4)] = "Пётр";
            EXPECT_EQ(readPlayersUtf8(database()), expected);
        }
    }
}

// Writes to row 2, field 6, over the table the folder starts with; only field 2 (the name) and
// field 6 (the score) are checked. The twenty-letter name is the longest one the damage cases
// accept.
TEST_F(BestPlayersTest, TheNameIsStoredExactlyAsTyped) {
    const std::vector<std::string> names{
        "",                      // empty, not missing
        "  Оля  ",               // blanks kept
        "';DROP TABLE Players",  // stays a name
        "ABCDEFGHIJKLMNOPQRST",  // twenty characters
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        OpenPlayersForNameKey(g);
        // The dereference relies on every listed name having a cp1251 form.
        WriteBestPlayer(g, PendingNameEntry{2, 6, 55}, *cp1251::fromUtf8(name));
        CloseGameDatabase(g);
        const std::vector<Row> rows = readPlayersUtf8(database());
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1][2], std::optional<std::string>(name));
        EXPECT_EQ(rows[1][6], std::optional<std::string>("55"));
    }
}

// After ReadBestPlayers has moved past all three rows, opening for name entry must put the
// recordset back on row 1, and closing without a write must leave the stored rows exactly as
// written.
TEST_F(BestPlayersTest, AKeyOtherThanEnterOpensWithPlayersOnItsFirstRowAndChangesNothing) {
    writePlayersUtf8(database(), distinctRows());
    ReadBestPlayers(g);  // leaves Players on no row after its three reads
    OpenPlayersForNameKey(g);
    ASSERT_TRUE(g.playersRecordset->hasCurrent());
    EXPECT_EQ(cp1251::toUtf8(g.playersRecordset->field("Intelektual").asText()), "Аня");
    CloseGameDatabase(g);
    EXPECT_EQ(readPlayersUtf8(database()), distinctRows());
}

// A Players table as the builder makes it, then changed by edit; what the
// readers must say about it (nothing: they read it as usual).
struct PlayersDamage {
    // Used both in the test case name and by PrintTo.
    const char* name;
    // Changes the table through a recordset; setFieldOfRow counts rows from the current position,
    // so an edit expects to start on row 1.
    std::function<void(Recordset&)> edit;
    const char* fault;  // nullptr: a table the readers take
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const PlayersDamage& d, std::ostream* os) { *os << d.name; }

// Sets one field of row 1, 2 or 3.
std::function<void(Recordset&)> setFieldOfRow(int row, int position, FieldValue value) {
    // Captures by value so the function still holds its arguments when the test runs it later; for
    // row 3 it moves forward twice before editing.
    return [=](Recordset& players) {
        for (int r = 1; r < row; ++r) players.moveNext();
        players.edit();
        players.setField(position, value);
        players.update();
    };
}

// Returns to the first row before each delete, so count deletions remove the first count rows
// whatever position a delete leaves behind.
void deleteRows(Recordset& players, int count) {
    for (int i = 0; i < count; ++i) {
        players.moveFirst();
        players.deleteCurrent();
    }
}

// Builds the text in UTF-8 and converts it to cp1251. For example, 100 copies of "я" give 100
// one-byte characters, which is past the 20-character limit.
std::string repeatedLetters(int count, std::string_view utf8Letter) {
    std::string text;
    for (int i = 0; i < count; ++i) text += utf8Letter;
    return *cp1251::fromUtf8(text);
}

// The three readers of Players: F3, the records check and the name entry.
struct PlayersReader {
    const char* name;
    std::function<void(GameState&, GameView&)> read;
};

void PrintTo(const PlayersReader& r, std::ostream* os) { *os << r.name; }

// The records check goes through EndGame, which is why each reader is also handed a view.
const PlayersReader kReaders[] = {
    {"BestPlayers", [](GameState& g, GameView&) { ReadBestPlayers(g); }},
    {"RecordsCheck", [](GameState& g, GameView& view) { EndGame(g, view); }},
    {"NameEntry", [](GameState& g, GameView&) { OpenPlayersForNameKey(g); }},
};

// Every damage is paired with every reader.
class DamagedPlayersTest : public BestPlayersTest,
                           public ::testing::WithParamInterface<std::tuple<PlayersDamage, PlayersReader>> {};

TEST_P(DamagedPlayersTest, EveryReaderRefusesTheSameDamageAloudAndLeavesTheFileAsItWas) {
    const auto& [damage, reader] = GetParam();
    pelkora::test::editTable(database(), "Players", damage.edit);
    // The snapshot is taken after the damage, so the comparison at the end measures only what the
    // reader did.
    const std::string before = GameFolder::bytesOf(database());
    const auto names = folder.fileNames();
    RecordingGameView view;

    // The message is empty when the reader throws no StoreError, which is what a table the readers
    // accept must give.
    const std::string message = pelkora::test::errorText<StoreError>([&] { reader.read(g, view); });

    if (!damage.fault) {
        EXPECT_EQ(message, "");
    } else {
        // The expected text names the database path and ends with the fault and a full stop; a
        // failing reader must also leave the database closed and never open name entry.
        EXPECT_EQ(message, "База данных «" + database().string() + "», таблица Players: " + damage.fault + ".");
        EXPECT_FALSE(g.database || g.playersRecordset) << "the database is closed again";
        EXPECT_EQ(view.count("OpenNameEntry"), 0);
    }
    // Closes before the bytes are compared, so nothing still held open is counted; the folder must
    // also gain or lose no file.
    CloseGameDatabase(g);
    EXPECT_TRUE(GameFolder::bytesOf(database()) == before) << "the file changed";
    EXPECT_EQ(folder.fileNames(), names);
}

// Ten damages times three readers make thirty cases, named like FourRows_BestPlayers.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlayersTest,
    ::testing::
        Combine(
            ::testing::Values(
                PlayersDamage{"FourRows",
                              [](Recordset& p) {
                                  // Adding an empty record makes four rows.
                                  p.addNew();
                                  p.update();
                              },
                              "в ней должно быть три строки, а их 4"},
                PlayersDamage{"TwoRows", [](Recordset& p) { deleteRows(p, 1); },
                              "в ней должно быть три строки, а их 2"},
                PlayersDamage{"NoRows", [](Recordset& p) { deleteRows(p, 3); }, "в ней должно быть три строки, а их 0"},
                PlayersDamage{"TextScore", setFieldOfRow(2, 6, FieldValue(repeatedLetters(1, "много"))),
                              "в строке 2 в поле StudentBon не целое число"},
                PlayersDamage{
                    "FractionScore",
                    setFieldOfRow(3, 7, FieldValue(std::string("12.5"))), "в строке 3 в поле DaunBon не целое число"},
                PlayersDamage{
                    "ScorePast32Bits", setFieldOfRow(1, 4, FieldValue(std::int64_t{3'000'000'000})),
                    "в строке 1 в поле IntelektualBon число вне допустимых пределов"},
                PlayersDamage{
                    "NameOf100",
                    setFieldOfRow(1, 1, FieldValue(repeatedLetters(100, "я"))),
                    "в строке 1 имя в поле Krutoy длиннее 20 знаков (100)"},
                PlayersDamage{
                    "NameOf21",
                    setFieldOfRow(3, 3, FieldValue(repeatedLetters(21, "z"))),
                    "в строке 3 имя в поле daun длиннее 20 знаков (21)"},
                PlayersDamage{"NameOf20Letters", setFieldOfRow(2, 0, FieldValue(repeatedLetters(20, "Ж"))), nullptr},
                PlayersDamage{
                    "ScoreAndNameWithoutValue",
                    [](Recordset& p) {
                        // Clears score field 5 of row 3, goes back to the first row because the
                        // next setFieldOfRow counts from there, then clears name field 1 of row 3;
                        // the readers accept a table like this.
                        setFieldOfRow(3, 5, {})(p);
                        p.moveFirst();
                        setFieldOfRow(3, 1, {})(p);
                    },
                    nullptr}),
            ::testing::ValuesIn(kReaders)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace pelkora::test
