/*
 * Builds the temporary folder with mkdtemp and copies in the pristine database, the help file and
 * each music track by their own file names. It then creates an empty program file and only then
 * makes the folder current. If any step of the setup throws, the half-built folder is removed and
 * the error passes on. The destructor restores the previous folder first and then removes the
 * temporary one.
 */
#include "tests/support/game_folder.h"

#include <stdlib.h>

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

// previous_ is taken before anything changes the current folder.
GameFolder::GameFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelkora-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so afterwards pattern holds the created
    // folder's path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    try {
        copyInto(pristineDatabase(), path_);
        copyInto(gameDirectory() / kHelpFileName, path_);
        for (const std::string_view track : kMusicFiles) copyInto(gameDirectory() / track, path_);
        // The temporary stream creates the empty file and closes at the end of the statement. It
        // throws nothing, hence the existence check.
        std::ofstream(path_ / kProgramName, std::ios::binary);
        if (!std::filesystem::exists(path_ / kProgramName)) throw std::runtime_error("cannot make the program's file");
    } catch (...) {
        std::filesystem::remove_all(path_);
        throw;
    }
    // Done last, so a failed setup leaves the current folder as it was.
    std::filesystem::current_path(path_);
}

std::set<std::string> GameFolder::fileNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
}

std::string GameFolder::bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    // The error_code overloads keep the destructor from throwing. Leaving the folder before
    // removing it means the removed folder is never the current one.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelkora::test
