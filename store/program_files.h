#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace pelkora {

// The file system the program files are reached through: g.fileSystem, made
// the first time it is needed.
FileSystem& ProgramFileSystem(GameState& g);

// A program file's path: the current folder, taken anew, and the name.
// Throws StoreError naming the folder when the system cannot give its path,
// as when it has been deleted.
std::filesystem::path PathInCurrentFolder(std::string_view name);

// The running executable's file name without extension, a blank and the
// version numbers joined by "." (for this build "Pelkora 2.0.78").
std::string VersionLine();

}  // namespace pelkora
