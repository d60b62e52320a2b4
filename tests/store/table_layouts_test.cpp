// The game reads and writes only Name in a word or working table, and the
// eight fields of Players by name and by position: any other layout that
// keeps to this passes the start and serves the whole game.
#include <gtest/gtest.h>

#include "game/database_layout.h"
#include "platform/cp1251.h"
#include "store/best_players.h"
#include "store/game_database.h"
#include "store/startup_checks.h"
#include "tests/store/store_fixture.h"
#include "tests/support/recording_startup_messages.h"

namespace pelkora::test {
namespace {

// One accepted layout: name titles the test case and its failure output, and sql is the script
// that turns the pristine database into this layout.
struct Layout {
    const char* name;
    const char* sql;  // run on the builder's database
};

// Lets googletest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

class AcceptedLayout : public StoreTest, public ::testing::WithParamInterface<Layout> {};

// The order matters: read the best players, close the game's database, reshape the file, then run
// the start checks, a refill and a best-player write. Each stage is compared against what was
// recorded before the layout changed.
TEST_P(AcceptedLayout, PassesTheStartAndServesTheWordsAndTheBestPlayers) {
    const BestPlayersLines before = ReadBestPlayers(g);
    // Closed so that the layout's SQL and the start checks below meet the file with no game
    // connection open on it.
    CloseGameDatabase(g);
    // WorkCity is emptied after the layout's own SQL, even where that SQL recreated it, so the
    // refill below has to fill it from WordCity.
    runSqlUtf8(folder.database(), std::string(GetParam().sql) + "DELETE FROM WorkCity;");
    const auto words = readNames(folder.database(), "WordCity");
    ASSERT_FALSE(words.empty());

    // The bytes and the folder listing are taken here so the checks can prove the start wrote
    // nothing to the file and left no new file beside it.
    const std::string bytes = GameFolder::bytesOf(folder.database());
    const auto names = folder.fileNames();
    RecordingStartupMessages messages;
    CheckRequiredFiles(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
    EXPECT_TRUE(GameFolder::bytesOf(folder.database()) == bytes) << "the start changed the file";
    EXPECT_EQ(folder.fileNames(), names);

    // The first theme, whose working table the test expects to be WorkCity: after the refill it
    // must hold exactly WordCity's Names in their order.
    useTheme(kThemes[0]);
    RefillWorkTable(g);
    EXPECT_EQ(readNames(folder.database(), "WorkCity"), words);

    EXPECT_EQ(ReadBestPlayers(g), before);
    WriteBestPlayer(g, PendingNameEntry{2, 7, 555}, "Ира"_cp);  // row 2 of daun, by position
    const BestPlayersLines after = ReadBestPlayers(g);
    CloseGameDatabase(g);
    BestPlayersLines expected = before;
    // Lines are grouped by field, kPlayersRows per field, and daun is the fourth field, so row 2
    // lands at 3 * kPlayersRows + 1. It reads "name - score" in Windows-1251, and every other line
    // must stay as it was.
    expected[3 * kPlayersRows + 1] = std::string("Ира - 555"_cp);
    EXPECT_EQ(after, expected);
}

// The cases reorder, rename or add fields, give WorkCity its own layout, give WorkName a unique
// constraint, add a field that may not stay empty, and hang logging triggers on WorkName. SQLite
// matches column names regardless of case, so daun renamed DAUN is still found.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedLayout,
    ::testing::Values(
        Layout{"NumberBeforeName",
               "CREATE TABLE Renumbered (Nr INTEGER, Name TEXT);"
               "INSERT INTO Renumbered (Nr, Name) SELECT rowid, Name FROM WordCity ORDER BY rowid;"
               "DROP TABLE WordCity; ALTER TABLE Renumbered RENAME TO WordCity;"},
        Layout{"NameInSmallLetters", "ALTER TABLE WordCity RENAME COLUMN Name TO name;"},
        Layout{"FieldsOfAnyName",
               "ALTER TABLE WordCity ADD COLUMN \"Заметка\" TEXT DEFAULT 'нет';"
               "ALTER TABLE WordCity ADD COLUMN \"Word Note\" TEXT;"},
        Layout{"WorkingTableOfItsOwnLayout",
               "DROP TABLE WorkCity; CREATE TABLE WorkCity (\"Когда \"\"взято\"\"\" TEXT DEFAULT 'x', NAME TEXT);"},
        Layout{"WorkingTableOfUniqueNamesThatHoldsItsWords",
               "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT UNIQUE);"
               "INSERT INTO WorkName (Name) SELECT Name FROM WordName ORDER BY rowid;"},
        Layout{"WorkingTableWithAFieldOfItsOwnThatMustNotStayEmpty",
               "ALTER TABLE WorkStran ADD COLUMN \"Взято\" TEXT NOT NULL DEFAULT 'нет';"},
        Layout{"TriggersThatKeepALogOfTheWorkingTable",
               "CREATE TABLE Taken (Word TEXT, Event TEXT NOT NULL);"
               "CREATE TRIGGER KeepDrawn AFTER DELETE ON WorkName BEGIN"
               " INSERT INTO Taken VALUES (OLD.Name, 'draw'); END;"
               "CREATE TRIGGER KeepAdded AFTER INSERT ON WorkName BEGIN"
               " INSERT INTO Taken VALUES (NEW.Name, 'refill'); END;"},
        Layout{"PlayersWithANinthField", "ALTER TABLE Players ADD COLUMN \"Дата\" TEXT DEFAULT '1 мая';"},
        Layout{"PlayersFieldInCapitals", "ALTER TABLE Players RENAME COLUMN daun TO DAUN;"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelkora::test
