// The database the build delivers: its tables, its words in stored form and
// the counts the program expects of it.
#include <gtest/gtest.h>

#include "expected_word_counts.h"
#include "game/database_layout.h"
#include "game/game_files.h"
#include "game/settings_tables.h"
#include "game/word_substitution.h"
#include "platform/record_set.h"
#include "store/game_database.h"
#include "store/word_decoder.h"
#include "tests/support/game_folder.h"
#include "tools/dbbuilder/game_database_file.h"

namespace pelkora::test {
namespace {

using test::GameFolder;

// The source lists of the themes, in their order, read from data/words.
std::vector<builder::ThemeWords> sourceWords() {
    // The path is rooted at PELKORA_SOURCE_DIR rather than at the working directory.
    return builder::readThemeWords(std::filesystem::path(PELKORA_SOURCE_DIR) / "data/words");
}

// Reads the kWordField text of every record from the first one on, advancing with moveNext, in the
// table's record order.
std::vector<std::string> namesOf(Database& db, std::string_view table) {
    auto recordset = db.openRecordset(table);
    std::vector<std::string> names;
    for (int i = 0; i < recordset->recordCount(); ++i, recordset->moveNext())
        names.push_back(recordset->field(kWordField).asText());
    return names;
}

// Each test gets its own GameFolder and opens the kDatabaseName file inside it.
class DeliveredDatabase : public ::testing::Test {
protected:
    GameFolder folder;
    std::shared_ptr<Database> db = Database::open(folder.file(kDatabaseName));
};

// Sources and themes must pair by position and table name. Each stored word must differ from its
// source, hold no byte that isShownWordCode accepts, and decode back to the source word; the work
// table must hold the same list as the word table.
TEST_F(DeliveredDatabase, HoldsEveryListWordStoredSoThatItDecodesToItself) {
    const auto sources = sourceWords();
    ASSERT_EQ(sources.size(), kThemes.size());
    for (std::size_t t = 0; t < kThemes.size(); ++t) {
        const ThemeRow& theme = kThemes[t];
        ASSERT_EQ(sources[t].wordTable, theme.wordTable);
        const auto& expected = sources[t].words;
        const auto stored = namesOf(*db, theme.wordTable);
        ASSERT_EQ(stored.size(), expected.size()) << theme.wordTable;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            EXPECT_NE(stored[i], expected[i]);
            for (char c : stored[i])
                EXPECT_FALSE(isShownWordCode(static_cast<std::uint8_t>(c))) << theme.wordTable << " " << i;
            GameState g;
            g.currentWord = stored[i];
            DecodeWord(g);
            EXPECT_EQ(g.currentWord, expected[i]) << theme.wordTable << " " << i;
        }
        EXPECT_EQ(namesOf(*db, theme.workTable), stored) << theme.workTable;
    }
}

// The header's counts are indexed like kThemes, so each count pairs with its theme by position.
TEST_F(DeliveredDatabase, WordTablesHoldTheCountsTheProgramExpects) {
    ASSERT_EQ(kExpectedWordCounts.size(), kThemes.size());
    for (std::size_t i = 0; i < kThemes.size(); ++i)
        EXPECT_EQ(db->openRecordset(kThemes[i].wordTable)->recordCount(), kExpectedWordCounts[i])
            << kThemes[i].wordTable;
}

// Fields 0 to 3 must be non-empty text and 4 to 7 numbers; no score column may rise from one row
// to the next, so the best row comes first.
TEST_F(DeliveredDatabase, PlayersHasItsEightFieldsInOrderAndThreeRowsBestFirst) {
    auto players = db->openRecordset(kPlayersTable);
    ASSERT_EQ(players->fieldNames(), std::vector<std::string>(kPlayersFields.begin(), kPlayersFields.end()));
    ASSERT_EQ(players->recordCount(), 3);
    std::vector<std::vector<FieldValue>> rows;
    for (int r = 0; r < 3; ++r, players->moveNext()) {
        rows.emplace_back();
        for (int f = 0; f < 8; ++f) rows.back().push_back(players->field(f));
    }
    for (const auto& row : rows) {
        for (int f = 0; f < 4; ++f) EXPECT_TRUE(row[f].isText() && !row[f].asText().empty());
        for (int f = 4; f < 8; ++f) EXPECT_TRUE(row[f].isNumber());
    }
    for (int f = 4; f < 8; ++f) {
        EXPECT_GE(*rows[0][f].asNumber(), *rows[1][f].asNumber()) << kPlayersFields[f];
        EXPECT_GE(*rows[1][f].asNumber(), *rows[2][f].asNumber()) << kPlayersFields[f];
    }
}

// Opens every theme through OpenGameDatabase on a copy of the installed file, checks its word
// count and the three player rows, and closes before the next theme.
TEST(GameDirectory, HoldsADatabaseWithTheSameTablesAndWordCounts) {
    // The player's own file: read from a copy, never touched.
    GameFolder folder;
    std::filesystem::copy_file(GameFolder::gameDirectory() / kDatabaseName, folder.file(kDatabaseName),
                               std::filesystem::copy_options::overwrite_existing);
    GameState g;
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        g.wordTable = std::string(kThemes[i].wordTable);
        g.workTable = std::string(kThemes[i].workTable);
        OpenGameDatabase(g);
        EXPECT_EQ(g.wordRecordset->recordCount(), kExpectedWordCounts[i]) << g.wordTable;
        EXPECT_EQ(g.playersRecordset->recordCount(), 3);
        CloseGameDatabase(g);
    }
}

}  // namespace
}  // namespace pelkora::test
