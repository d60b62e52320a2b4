/*
 * Opens game files as binary byte streams and reads them whole, turning each failure into a
 * StoreError with a Russian message that quotes the path. FileExists uses the error_code form of
 * std::filesystem, so a path that cannot be tested gives false and throws nothing.
 */
#include "platform/file_system.h"

#include "platform/store_error.h"

namespace pelkora {

TextStream::TextStream(const std::filesystem::path& file) : file_(file) {
    std::error_code error;
    // A folder is refused before the open with its own message; an error from this test is ignored
    // and left to the open.
    if (std::filesystem::is_directory(file, error))
        throw StoreError("Не удалось открыть файл " + quotedPath(file) + " для чтения: это папка, а не файл.");
    in_.open(file, std::ios::in | std::ios::binary);
    if (!in_.is_open()) throw StoreError("Не удалось открыть файл " + quotedPath(file) + " для чтения.");
}

std::string TextStream::ReadAll() {
    if (!in_.is_open()) throw StoreError("Файл " + quotedPath(file_) + " уже закрыт.");
    std::string bytes;
    // Read at once into a buffer of the file's size, so a long file is not
    // copied over and over while the buffer grows.
    const auto here = in_.tellg();
    in_.seekg(0, std::ios::end);
    const auto end = in_.tellg();
    in_.seekg(here);
    // A failed tellg gives -1; the size is then unknown and only the chunk loop reads.
    if (here >= 0 && end > here) {
        bytes.resize(static_cast<std::size_t>(end - here));
        in_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in_.gcount()));
    }
    char chunk[64 * 1024];
    // Takes whatever the sized read left, a short last chunk included, whose read fails with some
    // bytes counted.
    while (in_.read(chunk, sizeof chunk) || in_.gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(in_.gcount()));
    // Reaching the end sets only eof and fail; bad marks a read error.
    if (in_.bad()) throw StoreError("Не удалось прочитать файл " + quotedPath(file_) + ".");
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
