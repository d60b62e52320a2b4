#include "store/startup_checks.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "expected_word_counts.h"
#include "game/game_files.h"
#include "platform/cp1251.h"
#include "store/game_database.h"
#include "store/players_check.h"
#include "store/program_files.h"
#include "tests/platform/error_text.h"
#include "tests/store/store_fixture.h"
#include "tests/support/recording_startup_messages.h"

namespace pelkora::test {
namespace {

using test::GameFolder;
using test::StoreTest;

const std::string kMissingComponent =
    std::string("Отсутствует необходимый компонент.\r\nПопробуйте переустановить программу."_cp);
const std::string kChangedDatabase = std::string(
    "Файл pelbase.mdb был подвержен недопустимым изменениям без ведома программы Pelkora.\r\n"
    "Корректная работы программы не гарантируется. Рекомендуется переустановить программу."_cp);

// Counts the opens of main database files by every SQLite connection of this
// process, by standing in front of the default file layer while it lives.
class DatabaseOpenCounter {
public:
    DatabaseOpenCounter() : base_(sqlite3_vfs_find(nullptr)) {
        vfs_ = *base_;
        vfs_.zName = "pelkora-open-counter";
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~DatabaseOpenCounter() { sqlite3_vfs_unregister(&vfs_); }
    DatabaseOpenCounter(const DatabaseOpenCounter&) = delete;
    DatabaseOpenCounter& operator=(const DatabaseOpenCounter&) = delete;

    int opens() const { return opens_; }

private:
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<DatabaseOpenCounter*>(vfs->pAppData);
        if (flags & SQLITE_OPEN_MAIN_DB) ++self->opens_;
        return self->base_->xOpen(self->base_, name, file, flags, outFlags);
    }

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_{};
    int opens_ = 0;
};

// Every required file present: tracks the build has not made yet stand in as empty files.
void completeTracks(const test::GameFolder& folder) {
    for (const std::string_view track : kMusicFiles) {
        const auto file = folder.file(track);
        if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary);
    }
}

class StartupChecks : public StoreTest {
protected:
    StartupChecks() { completeTracks(folder); }
    RecordingStartupMessages messages;
};

TEST_F(StartupChecks, PassWithEveryFileAndEveryCountInPlace) {
    DatabaseOpenCounter counter;
    CheckRequiredFiles(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
    EXPECT_EQ(g.wordTable, "WordStran");
    EXPECT_EQ(counter.opens(), 4);  // once per word table, then once for Players
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
    EXPECT_TRUE(g.fileSystem);
}

TEST_F(StartupChecks, MissingFilesGiveOneMessageAndNoTableIsCounted) {
    const std::vector<std::vector<std::string_view>> cases{
        {kProgramName}, {kMusicFiles[4]}, {kHelpFileName, kMusicFiles[0], kMusicFiles[2]}, {kDatabaseName}};
    for (const auto& missing : cases) {
        test::GameFolder folder;
        completeTracks(folder);
        for (const auto& name : missing) std::filesystem::remove(folder.file(name));
        GameState state;
        state.wordTable = "WordCity";
        state.workTable = "WorkCity";
        RecordingStartupMessages shown;
        DatabaseOpenCounter counter;
        CheckRequiredFiles(state, shown);
        EXPECT_EQ(shown.shown, std::vector<std::string>{kMissingComponent}) << missing.front();
        EXPECT_TRUE(state.startupFailed);
        EXPECT_EQ(state.wordTable, "WordCity");
        EXPECT_EQ(counter.opens(), 0);
        for (const auto& name : missing) EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
    }
}

TEST_F(StartupChecks, FilesOfZeroBytesCountAsPresent) {
    std::ofstream(folder.file(kHelpFileName), std::ios::trunc);
    for (const std::string_view name : kMusicFiles) std::ofstream(folder.file(name), std::ios::trunc);
    CheckRequiredFiles(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
}

TEST_F(StartupChecks, AnotherCurrentFolderMissesEverythingWithOneMessage) {
    const auto empty = folder.file("elsewhere");
    std::filesystem::create_directory(empty);
    std::filesystem::current_path(empty);
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kMissingComponent});
    EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST_F(StartupChecks, ChangedWordTablesGiveOneMessageAfterAllThreeAreCounted) {
    runSqlUtf8(folder.database(),
               "DELETE FROM WordCity WHERE rowid = (SELECT min(rowid) FROM WordCity);"
               "INSERT INTO WordStran (Name) VALUES ('лишнее');");
    DatabaseOpenCounter counter;
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kChangedDatabase});
    EXPECT_TRUE(g.startupFailed);
    EXPECT_EQ(counter.opens(), 3);
    EXPECT_EQ(g.wordTable, "WordStran");
    EXPECT_FALSE(g.database);
}

TEST_F(StartupChecks, MissingFilesOutrankAChangedTable) {
    runSqlUtf8(folder.database(), "DELETE FROM WordName;");
    std::filesystem::remove(folder.file(kMusicFiles[1]));
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kMissingComponent});
}

TEST_F(StartupChecks, TheWordTableCheckCountsOnlyTheWordTables) {
    // The working tables change in play; the check must not mind.
    runSqlUtf8(folder.database(), "DELETE FROM WorkCity; DELETE FROM WorkName;");
    DatabaseOpenCounter counter;
    CheckWordTables(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
    EXPECT_EQ(counter.opens(), 3);  // once per word table
}

// A Players table changed behind the game's back, and what its readers say of it.
struct PlayersDamage {
    const char* name;
    const char* sql;
    const char* fault;  // nullptr: a table the readers take
};

void PrintTo(const PlayersDamage& d, std::ostream* os) { *os << d.name; }

class DamagedPlayersAtStart : public StartupChecks, public ::testing::WithParamInterface<PlayersDamage> {};

TEST_P(DamagedPlayersAtStart, IsRefusedAsItsReadersRefuseItAndTheFileIsLeftAsItWas) {
    const PlayersDamage& damage = GetParam();
    runSqlUtf8(folder.database(), damage.sql);
    const auto file = folder.database();
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();
    GameState reader;
    reader.wordTable = g.wordTable;
    reader.workTable = g.workTable;
    const std::string readersSay = test::errorText<StoreError>([&] { OpenCheckedPlayers(reader); });
    CloseGameDatabase(reader);

    const std::string message = test::errorText<StoreError>([&] { CheckRequiredFiles(g, messages); });

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.database || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
    EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
    EXPECT_EQ(folder.fileNames(), names);
    EXPECT_EQ(message, readersSay);
    if (!damage.fault) {
        EXPECT_EQ(message, "");
        EXPECT_FALSE(g.startupFailed);
        return;
    }
    EXPECT_EQ(message, "База данных «" + PathInCurrentFolder("pelbase.mdb").string() +
                           "», таблица Players: " + damage.fault + ".");
    EXPECT_TRUE(g.startupFailed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlayersAtStart,
    ::testing::Values(
        PlayersDamage{"FourRows", "INSERT INTO Players DEFAULT VALUES;", "в ней должно быть три строки, а их 4"},
        PlayersDamage{"TextScore",
                      "UPDATE Players SET KrutoyBon = 'много' WHERE rowid = (SELECT max(rowid) FROM Players);",
                      "в строке 3 в поле KrutoyBon не целое число"},
        PlayersDamage{"NameOf100",
                      "UPDATE Players SET Student = replace(hex(zeroblob(100)), '00', 'я')"
                      " WHERE rowid = (SELECT min(rowid) FROM Players);",
                      "в строке 1 имя в поле Student длиннее 20 знаков (100)"},
        PlayersDamage{"ScoresWithoutValue", "UPDATE Players SET DaunBon = NULL, IntelektualBon = NULL;", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupChecks, AChangedWordTableIsTheOneMessageBesideDamagedPlayers) {
    runSqlUtf8(folder.database(), "DELETE FROM WordName; INSERT INTO Players DEFAULT VALUES;");
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kChangedDatabase});
    EXPECT_TRUE(g.startupFailed);
}

TEST(ExpectedWordCounts, FollowTheThemesAndAreNotEmpty) {
    ASSERT_EQ(kExpectedWordCounts.size(), kThemes.size());
    for (std::size_t i = 0; i < kThemes.size(); ++i) EXPECT_GE(kExpectedWordCounts[i], 150) << kThemes[i].wordTable;
}

}  // namespace
}  // namespace pelkora::test
