// The database the build delivers: its tables, its words in stored form and
// the counts the program expects of it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>

#include "expected_word_counts.h"
#include "platform/cp1251.h"
#include "platform/record_set.h"
#include "rules/settings_tables.h"
#include "store/game_database.h"
#include "store/word_decoder.h"
#include "tests/support/game_folder.h"

namespace pelkora {
namespace {

using testing::GameFolder;

// The source list of a theme, read straight from data/words.
std::vector<std::string> sourceWords(std::string_view wordTable) {
    const std::map<std::string_view, const char*> files{
        {"WordCity", "cities.txt"}, {"WordName", "names.txt"}, {"WordStran", "countries.txt"}};
    std::ifstream in(std::filesystem::path(PELKORA_SOURCE_DIR) / "data/words" / files.at(wordTable));
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) words.push_back(cp1251::fromUtf8(line).value());
    return words;
}

std::vector<std::string> namesOf(Database& db, std::string_view table) {
    auto recordset = db.openRecordset(table);
    std::vector<std::string> names;
    for (int i = 0; i < recordset->recordCount(); ++i, recordset->moveNext())
        names.push_back(recordset->field("Name").asText());
    return names;
}

bool isShown(char c) { return (static_cast<unsigned char>(c) >= 0xC0 && static_cast<unsigned char>(c) <= 0xDF) || c == '-'; }

class DeliveredDatabase : public ::testing::Test {
protected:
    GameFolder folder;
    std::shared_ptr<Database> db = Database::open(folder.file("pelbase.mdb"));
};

TEST_F(DeliveredDatabase, HoldsEveryListWordStoredSoThatItDecodesToItself) {
    for (const ThemeRow& theme : kThemes) {
        const auto expected = sourceWords(theme.wordTable);
        const auto stored = namesOf(*db, theme.wordTable);
        ASSERT_EQ(stored.size(), expected.size()) << theme.wordTable;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            EXPECT_NE(stored[i], expected[i]);
            for (char c : stored[i]) EXPECT_FALSE(isShown(c)) << theme.wordTable << " " << i;
            GameState g;
            g.currentWord = stored[i];
            DecodeWord(g);
            EXPECT_EQ(g.currentWord, expected[i]) << theme.wordTable << " " << i;
        }
        EXPECT_EQ(namesOf(*db, theme.workTable), stored) << theme.workTable;
    }
}

TEST_F(DeliveredDatabase, WordTablesHoldTheCountsTheProgramExpects) {
    ASSERT_EQ(kExpectedWordCounts.size(), kThemes.size());
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        EXPECT_EQ(kExpectedWordCounts[i].wordTable, kThemes[i].wordTable);
        EXPECT_EQ(db->openRecordset(kThemes[i].wordTable)->recordCount(), kExpectedWordCounts[i].records);
    }
}

TEST_F(DeliveredDatabase, PlayersHasItsEightFieldsInOrderAndThreeRowsBestFirst) {
    auto players = db->openRecordset("Players");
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

TEST(WordLists, EachHoldsAtLeast150DistinctWords) {
    for (const ThemeRow& theme : kThemes) {
        const auto words = sourceWords(theme.wordTable);
        EXPECT_GE(words.size(), 150u) << theme.wordTable;
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << theme.wordTable;
    }
}

TEST(GameDirectory, HoldsADatabaseWithTheSameTablesAndWordCounts) {
    // The player's own file: read from a copy, never touched.
    GameFolder folder;
    std::filesystem::copy_file(GameFolder::gameDirectory() / "pelbase.mdb", folder.file("pelbase.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    GameState g;
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        g.wordTable = std::string(kThemes[i].wordTable);
        g.workTable = std::string(kThemes[i].workTable);
        OpenGameDatabase(g);
        EXPECT_EQ(g.wordRecordset->recordCount(), kExpectedWordCounts[i].records) << g.wordTable;
        EXPECT_EQ(g.playersRecordset->recordCount(), 3);
        CloseGameDatabase(g);
    }
}

}  // namespace
}  // namespace pelkora
