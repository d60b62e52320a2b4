#include "store/game_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/platform/error_text.h"
#include "tests/store/store_fixture.h"

namespace pelkora {
namespace {

using testing::GameFolder;
using testing::StoreTest;

std::string failureOf(GameState& g, void (*operation)(GameState&)) {
    return testing::errorText<StoreError>([&] { operation(g); });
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

// A game database the game cannot use, made by sql on the delivered copy or
// by writing bytes in its place (no file at all when both are null).
struct UnusableFile {
    const char* name;
    const char* sql;
    const char* bytes;
    const char* saying;  // part of the message
};

class UnusableDatabase : public ::testing::TestWithParam<UnusableFile> {};

TEST_P(UnusableDatabase, StopsTheGameByFileAndWhatIsWrongAndLeavesTheFolderAsItWas) {
    GameFolder folder;
    const auto file = folder.file("pelbase.mdb");
    if (GetParam().sql) {
        folder.changeDatabase(GetParam().sql);
    } else {
        std::filesystem::remove(file);
        if (GetParam().bytes) std::ofstream(file, std::ios::binary) << GetParam().bytes;
    }
    const bool exists = std::filesystem::exists(file);
    const std::string before = exists ? GameFolder::bytesOf(file) : "";
    const auto names = folder.fileNames();
    GameState g;
    g.wordTable = "WordCity";
    g.workTable = "WorkCity";

    const std::string message = failureOf(g, RefillWorkTable);

    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().saying), std::string::npos) << message;
    EXPECT_FALSE(testing::hasEnglishPhrase(message)) << message;
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(folder.fileNames(), names);
    EXPECT_EQ(std::filesystem::exists(file), exists);
    if (exists) {
        EXPECT_EQ(GameFolder::bytesOf(file), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDatabase,
    ::testing::Values(
        UnusableFile{"Missing", nullptr, nullptr, "Не найден"},
        UnusableFile{"Empty", nullptr, "", "0 байт"},
        UnusableFile{"Garbage", nullptr, "MDB\x01\x02 not a database at all, just bytes", "не является базой данных"},
        UnusableFile{"MissingWorkTable", "DROP TABLE WorkCity;", nullptr, "WorkCity"},
        UnusableFile{"MissingPlayers", "DROP TABLE Players;", nullptr, "Players"},
        UnusableFile{"MissingNameField", "DROP TABLE WordCity; CREATE TABLE WordCity (Word TEXT);", nullptr,
                     "нет поля Name"},
        UnusableFile{"MissingScoreField", "ALTER TABLE Players DROP COLUMN DaunBon;", nullptr, "нет поля DaunBon"},
        UnusableFile{"FieldsOutOfOrder",
                     "DROP TABLE Players; CREATE TABLE Players (Krutoy TEXT, Intelektual TEXT, Student TEXT, daun TEXT, "
                     "IntelektualBon INTEGER, KrutoyBon INTEGER, StudentBon INTEGER, DaunBon INTEGER);",
                     nullptr, "не на своём месте"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ARefillWhileAnotherCopyWritesWaitsThenFailsWithoutDamage) {
    folder.changeDatabase("DELETE FROM WorkCity;");
    const auto file = folder.file("pelbase.mdb");
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();
    {
        testing::OtherProgramLock other(file, "BEGIN IMMEDIATE; DELETE FROM WordName;");
        ASSERT_TRUE(other.locked());
        const auto start = std::chrono::steady_clock::now();
        const std::string message = failureOf(g, RefillWorkTable);
        EXPECT_NE(message.find("занят"), std::string::npos) << message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_FALSE(testing::hasEnglishPhrase(message)) << message;
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));  // it waited first
    }
    EXPECT_EQ(GameFolder::bytesOf(file), before);
    EXPECT_EQ(folder.fileNames(), names);
    RefillWorkTable(g);  // once the other copy is gone, the game goes on
    EXPECT_EQ(storedNames("WorkCity"), storedNames("WordCity"));
}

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
