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
    // The folder's game database, for the functions of tests/support/test_database.h.
    std::filesystem::path database() const { return file("pelbase.mdb"); }

    static std::string bytesOf(const std::filesystem::path& file);

    // The pristine database the builder made, never the player's own.
    static std::filesystem::path pristineDatabase();
    // The folder the build lays out as the runnable game.
    static std::filesystem::path gameDirectory();

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace pelkora::test
