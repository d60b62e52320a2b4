#include "store/game_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/cp1251.h"
#include "tests/store/store_fixture.h"

namespace pelkora {
namespace {

using testing::GameFolder;
using testing::StoreTest;

std::string failureOf(GameState& g, void (*operation)(GameState&)) {
    try {
        operation(g);
    } catch (const StoreError& error) {
        return error.what();
    }
    return {};
}

TEST_F(StoreTest, OpenGivesTheThemeTablesAndPlayersEachOnItsFirstRecord) {
    useTheme(kThemes[1]);
    OpenGameDatabase(g);
    ASSERT_TRUE(g.database && g.wordRecordset && g.workRecordset && g.playersRecordset);
    const auto words = storedNames("WordName");
    EXPECT_EQ(g.wordRecordset->recordCount(), static_cast<int>(words.size()));
    EXPECT_EQ(g.wordRecordset->field("Name").asText(), words.front());
    EXPECT_EQ(g.workRecordset->field("Name").asText(), storedNames("WorkName").front());
    EXPECT_EQ(g.playersRecordset->recordCount(), 3);
    CloseGameDatabase(g);
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
}

TEST_F(StoreTest, ASecondOpenDropsTheFirstAndKeepsWhatItStored) {
    OpenGameDatabase(g);
    g.workRecordset->deleteCurrent();
    const std::weak_ptr<Database> first = g.database;
    OpenGameDatabase(g);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(openHandlesOnDatabase(), 1);
    EXPECT_EQ(g.workRecordset->recordCount(), g.wordRecordset->recordCount() - 1);
    CloseGameDatabase(g);
}

TEST_F(StoreTest, OnlyTheThemeTablesCanBeNamed) {
    const std::string before = GameFolder::bytesOf(folder.file("pelbase.mdb"));
    for (auto [word, work] : {std::pair{"WordCity; DROP TABLE Players", "WorkCity"}, std::pair{"WordCity", "Players"},
                              std::pair{"WorkCity", "WorkCity"}, std::pair{"", "WorkCity"}}) {
        g.wordTable = word;
        g.workTable = work;
        EXPECT_THROW(OpenGameDatabase(g), StoreError) << word << " / " << work;
        EXPECT_FALSE(g.database);
    }
    EXPECT_EQ(GameFolder::bytesOf(folder.file("pelbase.mdb")), before);
}

struct BrokenSchema {
    const char* name;
    const char* sql;
    const char* saying;
};

class BrokenDatabase : public ::testing::TestWithParam<BrokenSchema> {};

TEST_P(BrokenDatabase, IsRefusedByFileAndWhatIsMissingAndLeftAsItWas) {
    GameFolder folder;
    folder.changeDatabase(GetParam().sql);
    const auto file = folder.file("pelbase.mdb");
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();
    GameState g;
    g.wordTable = "WordCity";
    g.workTable = "WorkCity";

    const std::string message = failureOf(g, OpenGameDatabase);

    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().saying), std::string::npos) << message;
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(GameFolder::bytesOf(file), before);
    EXPECT_EQ(folder.fileNames(), names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDatabase,
    ::testing::Values(
        BrokenSchema{"MissingWorkTable", "DROP TABLE WorkCity;", "WorkCity"},
        BrokenSchema{"MissingPlayers", "DROP TABLE Players;", "Players"},
        BrokenSchema{"MissingNameField", "DROP TABLE WordCity; CREATE TABLE WordCity (Word TEXT);", "нет поля Name"},
        BrokenSchema{"MissingScoreField", "ALTER TABLE Players DROP COLUMN DaunBon;", "нет поля DaunBon"},
        BrokenSchema{"FieldsOutOfOrder",
                     "DROP TABLE Players; CREATE TABLE Players (Krutoy TEXT, Intelektual TEXT, Student TEXT, daun TEXT, "
                     "IntelektualBon INTEGER, KrutoyBon INTEGER, StudentBon INTEGER, DaunBon INTEGER);",
                     "не на своём месте"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, RefillCopiesTheStoredWordsInOrderIntoAnEmptyWorkingTable) {
    for (const ThemeRow& theme : kThemes) {
        folder.changeDatabase("DELETE FROM " + std::string(theme.workTable));
        useTheme(theme);
        RefillWorkTable(g);
        EXPECT_EQ(storedNames(theme.workTable), storedNames(theme.wordTable)) << theme.workTable;
        EXPECT_FALSE(g.database);
        EXPECT_EQ(openHandlesOnDatabase(), 0);
    }
}

TEST_F(StoreTest, RefillLeavesAWorkingTableWithOneWordAlone) {
    folder.changeDatabase("DELETE FROM WorkCity WHERE rowid > (SELECT min(rowid) FROM WorkCity)");
    const auto before = storedNames("WorkCity");
    ASSERT_EQ(before.size(), 1u);
    RefillWorkTable(g);
    EXPECT_EQ(storedNames("WorkCity"), before);
}

TEST_F(StoreTest, RefillOfAnEmptyWordListLeavesTheWorkingTableEmpty) {
    folder.changeDatabase("DELETE FROM WordCity; DELETE FROM WorkCity;");
    RefillWorkTable(g);
    EXPECT_TRUE(storedNames("WorkCity").empty());
}

TEST_F(StoreTest, ARefillThatFailsHalfwayLeavesTheWorkingTableEmpty) {
    folder.changeDatabase(
        "DELETE FROM WorkCity;"
        "UPDATE WordCity SET Name = x'00ff' WHERE rowid = (SELECT rowid FROM WordCity ORDER BY rowid LIMIT 1 OFFSET 100);");
    EXPECT_THROW(RefillWorkTable(g), StoreError);
    EXPECT_TRUE(storedNames("WorkCity").empty());
    EXPECT_FALSE(g.database);
}

TEST_F(StoreTest, ARefillKilledMidwayLeavesTheWorkingTableEmptyOrWhole) {
    // A long list, so the kill lands while the copy runs.
    folder.changeDatabase(
        "DELETE FROM WorkCity;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
        "INSERT INTO WordCity (Name) SELECT 'слово' FROM n;");
    const std::size_t whole = storedNames("WordCity").size();
    const pid_t child = fork();
    if (child == 0) {
        RefillWorkTable(g);
        _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::size_t copied = storedNames("WorkCity").size();
    EXPECT_TRUE(copied == 0 || copied == whole) << copied << " of " << whole;
    RefillWorkTable(g);  // and the game goes on from there
    EXPECT_EQ(storedNames("WorkCity").size(), whole);
}

}  // namespace
}  // namespace pelkora
