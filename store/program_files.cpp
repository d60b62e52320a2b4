#include "store/program_files.h"

#include "game/game_files.h"
#include "pelkora_version.h"
#include "platform/cp1251.h"
#include "platform/store_error.h"

namespace pelkora {

namespace {

// What a link of /proc/self (the executable, the current folder) leads to,
// without the mark that one removed while the program runs reads back with;
// empty when it cannot be read.
std::filesystem::path processLink(const char* link) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(link, error).string();
    if (error) return {};
    constexpr std::string_view kRemoved = " (deleted)";
    if (target.ends_with(kRemoved)) target.erase(target.size() - kRemoved.size());
    return target;
}

// The running executable's file name without its extension, in Windows-1251.
std::string applicationName() {
    std::string name = processLink("/proc/self/exe").filename().string();
    if (name.empty()) name = kProgramName;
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

std::filesystem::path PathInCurrentFolder(std::string_view name) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) return folder / name;
    // The system no longer gives the folder's path, but the process still knows which folder it was.
    const std::filesystem::path known = processLink("/proc/self/cwd");
    const std::string folderNamed = known.empty() ? "" : " " + quotedPath(known);
    const std::string fault =
        error == std::errc::no_such_file_or_directory
            ? "Текущая папка" + folderNamed + ", в которой лежат файлы игры, удалена"
            : "Не удалось узнать путь к текущей папке" + folderNamed + ", в которой лежат файлы игры";
    throw StoreError(fault + ": файл " + std::string(name) + " в ней не найти.");
}

std::string VersionLine() {
    return applicationName() + " " + std::to_string(PELKORA_VERSION_MAJOR) + "." +
           std::to_string(PELKORA_VERSION_MINOR) + "." + std::to_string(PELKORA_VERSION_PATCH);
}

}  // namespace pelkora
