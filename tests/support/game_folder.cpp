#include "tests/support/game_folder.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/game_files.h"

namespace pelkora::test {

namespace {

void copyInto(const std::filesystem::path& from, const std::filesystem::path& folder) {
    std::filesystem::copy_file(from, folder / from.filename());
}

}  // namespace

std::filesystem::path GameFolder::pristineDatabase() {
    return std::filesystem::path(PELKORA_TESTDATA_DIR) / kDatabaseName;
}
std::filesystem::path GameFolder::gameDirectory() { return PELKORA_GAME_DIR; }

GameFolder::GameFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelkora-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    try {
        copyInto(pristineDatabase(), path_);
        copyInto(gameDirectory() / kHelpFileName, path_);
        for (const std::string_view track : kMusicFiles) copyInto(gameDirectory() / track, path_);
        std::ofstream(path_ / kProgramName, std::ios::binary);
        if (!std::filesystem::exists(path_ / kProgramName)) throw std::runtime_error("cannot make the program's file");
    } catch (...) {
        std::filesystem::remove_all(path_);
        throw;
    }
    std::filesystem::current_path(path_);
}

std::set<std::string> GameFolder::fileNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
}

void GameFolder::changeDatabase(std::string_view sql) const {
    sqlite3* db = nullptr;
    const auto file = this->file(kDatabaseName);
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    if (code == SQLITE_OK) code = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    sqlite3_close(db);
    if (code != SQLITE_OK) throw std::runtime_error("changing the test database: " + message);
}

std::string GameFolder::bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

OtherProgramLock::OtherProgramLock(const std::filesystem::path& database, const char* begin) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe");
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        throw std::runtime_error("pipe");
    }
    child_ = fork();
    if (child_ < 0) {
        for (int end : {ready[0], ready[1], release[0], release[1]}) close(end);
        throw std::runtime_error("fork");
    }
    if (child_ == 0) {
        close(ready[0]);
        close(release[1]);
        sqlite3* db = nullptr;
        char verdict = 'n';
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK)
            verdict = 'y';
        (void)!write(ready[1], &verdict, 1);
        char byte;
        (void)!read(release[0], &byte, 1);  // returns when the test closes its end
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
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

void OtherProgramLock::release() {
    if (release_ < 0) return;
    close(release_);
    release_ = -1;
    waitpid(child_, nullptr, 0);
}

}  // namespace pelkora::test
