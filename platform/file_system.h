// File tests and the 8-bit text reader of the game folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace pelkora {

// A text file opened for reading as 8-bit bytes, whatever its first bytes are.
class TextStream {
public:
    // Throws StoreError naming the file when it cannot be opened.
    explicit TextStream(const std::filesystem::path& file);
    // All bytes from the current place to the end, unchanged.
    std::string ReadAll();
    void Close();

private:
    std::filesystem::path file_;
    std::ifstream in_;
};

class FileSystem {
public:
    // True for a regular file of that name, of any size, 0 bytes included.
    bool FileExists(const std::filesystem::path& file) const;
    std::unique_ptr<TextStream> OpenTextStream(const std::filesystem::path& file) const;
};

}  // namespace pelkora
