#include "store/program_files.h"

#include "game/game_files.h"
#include "pelkora_version.h"
#include "platform/cp1251.h"

namespace pelkora {

namespace {

// The running executable's file name without its extension, in Windows-1251.
std::string applicationName() {
    std::error_code error;
    std::string name = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
    // A binary replaced while it runs reads back with this mark.
    constexpr std::string_view kReplaced = " (deleted)";
    if (name.ends_with(kReplaced)) name.erase(name.size() - kReplaced.size());
    if (error || name.empty()) name = kProgramName;
    name = std::filesystem::path(name).stem().string();
    if (auto text = cp1251::fromUtf8(name)) return *text;
    for (char& c : name)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return name;
}

}  // namespace

FileSystem& ProgramFileSystem(GameState& g) {
    if (!g.fileSystem) g.fileSystem = std::make_unique<FileSystem>();
    return *g.fileSystem;
}

std::filesystem::path PathInCurrentFolder(std::string_view name) { return std::filesystem::current_path() / name; }

std::string VersionLine() {
    return applicationName() + " " + std::to_string(PELKORA_VERSION_MAJOR) + "." +
           std::to_string(PELKORA_VERSION_MINOR) + "." + std::to_string(PELKORA_VERSION_PATCH);
}

}  // namespace pelkora
