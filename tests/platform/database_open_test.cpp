// Opening a file that is not a usable game database must fail with a clear
// message and leave the folder exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>

#include "platform/cp1251.h"
#include "platform/record_set.h"
#include "tests/support/game_folder.h"

namespace pelkora {
namespace {

using namespace std::chrono_literals;
using testing::GameFolder;

// Another program holding the database: a child process that takes the lock
// and keeps it until this object goes, then ends without committing.
class LockHolder {
public:
    LockHolder(const std::filesystem::path& file, const char* begin) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            char verdict = 'n';
            if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK)
                verdict = 'y';
            (void)!write(ready[1], &verdict, 1);
            char byte;
            (void)!read(release[0], &byte, 1);  // returns when the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char verdict = 'n';
        (void)!read(ready[0], &verdict, 1);
        close(ready[0]);
        locked_ = verdict == 'y';
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void release() {
        if (release_ < 0) return;
        close(release_);
        release_ = -1;
        waitpid(child_, nullptr, 0);
    }
    bool locked() const { return locked_; }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const StoreError& error) {
        return error.what();
    }
    return {};
}

struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* saying;  // part of the message
};

class BadDatabaseFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDatabaseFile, IsRefusedByNameAndLeftAsItWas) {
    GameFolder folder;
    const auto file = folder.file("pelbase.mdb");
    std::filesystem::remove(file);
    GetParam().make(file);
    const bool exists = std::filesystem::exists(file);
    const std::string before = exists && std::filesystem::is_regular_file(file) ? GameFolder::bytesOf(file) : "";
    const auto namesBefore = folder.fileNames();

    const std::string message = messageOf([&] { Database::open(file, 100ms); });

    ASSERT_FALSE(message.empty()) << "opened without complaint";
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().saying), std::string::npos) << message;
    EXPECT_EQ(folder.fileNames(), namesBefore);
    EXPECT_EQ(std::filesystem::exists(file), exists);
    if (exists && std::filesystem::is_regular_file(file)) {
        EXPECT_EQ(GameFolder::bytesOf(file), before);
    }
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDatabaseFile,
    ::testing::Values(
        BadFile{"Missing", [](const auto&) {}, "Не найден"},
        BadFile{"Empty", [](const auto& f) { writeBytes(f, ""); }, "0 байт"},
        BadFile{"Garbage",
                [](const auto& f) {
                    std::string bytes;
                    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
                    writeBytes(f, bytes);
                },
                "не является базой данных"},
        BadFile{"ShortText", [](const auto& f) { writeBytes(f, "hello"); }, "не является базой данных"},
        BadFile{"Folder", [](const auto& f) { std::filesystem::create_directory(f); }, "не является файлом"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseLock, AFileLockedByAnotherProgramFailsAfterTheWaitAndStaysWhole) {
    GameFolder folder;
    const auto file = folder.file("pelbase.mdb");
    const std::string before = GameFolder::bytesOf(file);
    {
        LockHolder other(file, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.locked());
        const std::string message = messageOf([&] { Database::open(file, 200ms); });
        EXPECT_NE(message.find("занят"), std::string::npos) << message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    }
    EXPECT_EQ(GameFolder::bytesOf(file), before);
    EXPECT_EQ(Database::open(file)->openRecordset("Players")->recordCount(), 3);
}

TEST(DatabaseLock, AWriteWhileAnotherProgramIsWritingFailsWithoutDamage) {
    GameFolder folder;
    const auto file = folder.file("pelbase.mdb");
    const std::string before = GameFolder::bytesOf(file);
    {
        auto db = Database::open(file, 200ms);
        auto work = db->openRecordset("WorkCity");
        const int count = work->recordCount();
        LockHolder other(file, "BEGIN IMMEDIATE; DELETE FROM WorkCity;");
        ASSERT_TRUE(other.locked());
        const std::string message = messageOf([&] { work->deleteCurrent(); });
        EXPECT_NE(message.find("занят"), std::string::npos) << message;
        EXPECT_EQ(work->recordCount(), count);
    }
    EXPECT_EQ(GameFolder::bytesOf(file), before);
}

TEST(DatabaseLock, TheWaitIsLongEnoughToOutlastABriefWrite) {
    GameFolder folder;
    const auto file = folder.file("pelbase.mdb");
    std::shared_ptr<Database> db;
    {
        LockHolder other(file, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.locked());
        std::thread release([&] {
            std::this_thread::sleep_for(300ms);
            other.release();
        });
        EXPECT_NO_THROW(db = Database::open(file));
        release.join();
    }
    ASSERT_TRUE(db);
    EXPECT_EQ(db->openRecordset("Players")->recordCount(), 3);
}

}  // namespace
}  // namespace pelkora
