// Opening a file that is not a usable game database must fail with a clear
// message and leave the folder exactly as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "game/game_files.h"
#include "platform/record_set.h"
#include "tests/platform/error_text.h"
#include "tests/support/game_folder.h"
#include "tests/support/test_database.h"

namespace pelkora::test {
namespace {

using namespace std::chrono_literals;
using test::GameFolder;
using test::OtherProgramLock;

// Returns the text of the StoreError the action throws, or an empty string, so a non-empty result
// proves the open was refused.
std::string messageOf(const std::function<void()>& action) { return test::errorText<StoreError>(action); }

// One bad-file case: make builds the bad file at the database path, and saying is the fragment its
// message must contain.
struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* saying;  // part of the message
};

class BadDatabaseFile : public ::testing::TestWithParam<BadFile> {};

// Flow: drop the folder's database copy, let the case build its bad file, then record the file's
// bytes and the folder listing. Then open with a 100 ms wait and require a refusal that names the
// path and the case's fragment, with no English phrase. Finally the folder must hold the same
// names, so no journal or new file is left, and the same bytes.
TEST_P(BadDatabaseFile, IsRefusedByNameAndLeftAsItWas) {
    GameFolder folder;
    const auto file = folder.file(kDatabaseName);
    // Removing first makes the Missing case truly missing and gives every other case a fresh path.
    std::filesystem::remove(file);
    GetParam().make(file);
    const bool exists = std::filesystem::exists(file);
    // A directory, as in the Folder case, has no bytes to compare, so only its existence is
    // checked.
    const std::string before = exists && std::filesystem::is_regular_file(file) ? GameFolder::bytesOf(file) : "";
    const auto namesBefore = folder.fileNames();

    const std::string message = messageOf([&] { Database::open(file, 100ms); });

    ASSERT_FALSE(message.empty()) << "opened without complaint";
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().saying), std::string::npos) << message;
    EXPECT_FALSE(test::hasEnglishPhrase(message)) << message;
    EXPECT_EQ(folder.fileNames(), namesBefore);
    EXPECT_EQ(std::filesystem::exists(file), exists);
    if (exists && std::filesystem::is_regular_file(file)) {
        EXPECT_EQ(GameFolder::bytesOf(file), before);
    }
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the open.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Missing leaves the path empty after the removal. DamagedSchema starts from the pristine database
// so that only its schema page is broken.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDatabaseFile,
    ::testing::Values(BadFile{"Missing", [](const auto&) {}, "Не найден"},
                      BadFile{"Empty", [](const auto& f) { writeBytes(f, ""); }, "0 байт"},
                      BadFile{"Garbage",
                              [](const auto& f) {
                                  std::string bytes;
                                  // The bytes come from a fixed formula, so each run writes the
                                  // same 5000 bytes.
                                  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
                                  writeBytes(f, bytes);
                              },
                              "не является базой данных"},
                      BadFile{"ShortText", [](const auto& f) { writeBytes(f, "hello"); }, "не является базой данных"},
                      BadFile{"DamagedSchema",
                              [](const auto& f) {
                                  std::string bytes = GameFolder::bytesOf(GameFolder::pristineDatabase());
                                  // Overwrites 100 bytes starting at offset 100 with 0xFF. This
                                  // keeps SQLite's 100-byte file header intact, so the file is
                                  // still taken for a database, while the first page, which holds
                                  // the schema, is ruined.
                                  bytes.replace(100, 100, 100,
                                                '\xFF');  // the table list's page header, after the file header
                                  writeBytes(f, bytes);
                              },
                              "файл базы данных повреждён"},
                      BadFile{"Folder", [](const auto& f) { std::filesystem::create_directory(f); },
                              "не является файлом"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another connection holds an exclusive transaction, so opening with a 200 ms wait must give up.
// Once the lock is gone at the end of the block, the file must be unchanged and still open with
// its 3 players.
TEST(DatabaseLock, AFileLockedByAnotherProgramFailsAfterTheWaitAndStaysWhole) {
    GameFolder folder;
    const auto file = folder.file(kDatabaseName);
    const std::string before = GameFolder::bytesOf(file);
    {
        OtherProgramLock other(file, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.locked());
        const std::string message = messageOf([&] { Database::open(file, 200ms); });
        // The whole message is fixed: it quotes the file path and blames another running program.
        EXPECT_EQ(message, "База данных «" + file.string() +
                               "»: не удалось прочитать: файл занят другой запущенной программой (возможно, второй "
                               "копией игры).");
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    }
    EXPECT_EQ(GameFolder::bytesOf(file), before);
    EXPECT_EQ(Database::open(file)->openRecordset("Players")->recordCount(), 3);
}

// The game's connection and recordset exist before the other program starts deleting rows in an
// open write transaction. The game's delete must then fail and report the busy file, its count
// must not drop, and the file must end byte for byte as before, so neither deletion reached it.
TEST(DatabaseLock, AWriteWhileAnotherProgramIsWritingFailsWithoutDamage) {
    GameFolder folder;
    const auto file = folder.file(kDatabaseName);
    const std::string before = GameFolder::bytesOf(file);
    {
        auto db = Database::open(file, 200ms);
        auto work = db->openRecordset("WorkCity");
        const int count = work->recordCount();
        OtherProgramLock other(file, "BEGIN IMMEDIATE; DELETE FROM WorkCity;");
        ASSERT_TRUE(other.locked());
        const std::string message = messageOf([&] { work->deleteCurrent(); });
        EXPECT_NE(message.find("не удалось удалить запись: файл занят"), std::string::npos) << message;
        EXPECT_FALSE(test::hasEnglishPhrase(message)) << message;
        EXPECT_EQ(work->recordCount(), count);
    }
    EXPECT_EQ(GameFolder::bytesOf(file), before);
}

// Open is called without a wait, so its default wait must last longer than the 300 ms the other
// program holds its lock. Otherwise the open would throw before the release thread frees the file.
TEST(DatabaseLock, TheWaitIsLongEnoughToOutlastABriefWrite) {
    GameFolder folder;
    const auto file = folder.file(kDatabaseName);
    std::shared_ptr<Database> db;
    {
        OtherProgramLock other(file, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.locked());
        std::thread release([&] {
            std::this_thread::sleep_for(300ms);
            other.release();
        });
        EXPECT_NO_THROW(db = Database::open(file));
        // Joining inside the block ensures the thread no longer uses other when it is destroyed.
        release.join();
    }
    ASSERT_TRUE(db);
    EXPECT_EQ(db->openRecordset("Players")->recordCount(), 3);
}

}  // namespace
}  // namespace pelkora::test
