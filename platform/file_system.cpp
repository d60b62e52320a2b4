#include "platform/file_system.h"


#include "platform/store_error.h"

namespace pelkora {

TextStream::TextStream(const std::filesystem::path& file) : file_(file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw StoreError("Не удалось открыть файл «" + file.string() + "» для чтения: это папка, а не файл.");
    in_.open(file, std::ios::in | std::ios::binary);
    if (!in_.is_open())
        throw StoreError("Не удалось открыть файл «" + file.string() + "» для чтения.");
}

std::string TextStream::ReadAll() {
    if (!in_.is_open()) throw StoreError("Файл «" + file_.string() + "» уже закрыт.");
    std::string bytes;
    char chunk[64 * 1024];
    while (in_.read(chunk, sizeof chunk) || in_.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in_.gcount()));
    if (in_.bad()) throw StoreError("Не удалось прочитать файл «" + file_.string() + "».");
    return bytes;
}

void TextStream::Close() { in_.close(); }

bool FileSystem::FileExists(const std::filesystem::path& file) const {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::unique_ptr<TextStream> FileSystem::OpenTextStream(const std::filesystem::path& file) const {
    return std::make_unique<TextStream>(file);
}

}  // namespace pelkora
