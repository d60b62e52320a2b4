// A temporary game folder for one test: a fresh copy of the pristine game
// database, the help text, the music tracks and an empty file named Pelkora.
// It is the current folder while it lives; the folder before it comes back,
// and the temporary one is removed, when it goes.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace pelkora::test {

class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }
    // The names of the files in the folder now.
    std::set<std::string> fileNames() const;
    // Runs SQL (UTF-8) on the folder's pelbase.mdb straight through SQLite,
    // to set up a case; throws on failure.
    void changeDatabase(std::string_view sql) const;

    static std::string bytesOf(const std::filesystem::path& file);

    // The pristine database the builder made, never the player's own.
    static std::filesystem::path pristineDatabase();
    // The folder the build lays out as the runnable game.
    static std::filesystem::path gameDirectory();

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Another program holding a database: a child process that runs begin (say
// "BEGIN EXCLUSIVE") on the file and keeps what it took until release() or
// its own end, then rolls back and closes.
class OtherProgramLock {
public:
    OtherProgramLock(const std::filesystem::path& database, const char* begin);
    ~OtherProgramLock() { release(); }
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    bool locked() const { return locked_; }
    void release();

private:
    int child_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

}  // namespace pelkora::test
