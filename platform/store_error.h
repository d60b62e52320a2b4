#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pelkora {

// A failure of the game's files: it names the file and what is wrong with it,
// and reaches the program's one top-level failure handler.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file or folder as every message names it: «path».
inline std::string quotedPath(const std::filesystem::path& path) { return "«" + path.string() + "»"; }

}  // namespace pelkora
