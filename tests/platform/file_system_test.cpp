/*
 * Checks FileSystem. FileExists must be true only for regular files, and a text stream must return
 * the file's bytes untouched or throw a StoreError that names the path.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/game_files.h"
#include "platform/store_error.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

using test::GameFolder;

TEST(FileSystem, AnyRegularFileExistsWhateverItsSizeButAFolderDoesNot) {
    GameFolder folder;
    const FileSystem files;
    EXPECT_TRUE(files.FileExists(folder.file(kProgramName)));  // 0 bytes
    EXPECT_TRUE(files.FileExists(folder.file(kDatabaseName)));
    EXPECT_FALSE(files.FileExists(folder.file("nothing.txt")));
    // A folder bearing a music file's name must not count as that file.
    std::filesystem::create_directory(folder.file("mus9.mid"));
    EXPECT_FALSE(files.FileExists(folder.file("mus9.mid")));
}

TEST(TextStream, ReadsEveryByteUnchangedWhateverItStartsWith) {
    GameFolder folder;
    // Byte-order marks at the start must not be stripped, and CR LF pairs must not be turned into
    // LF.
    std::string bytes = "\xEF\xBB\xBF\xFF\xFE";  // marks another reader might take for an encoding
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    bytes += "\r\n\r\nend without line break";
    std::ofstream(folder.file("t.txt"), std::ios::binary) << bytes;

    auto stream = FileSystem().OpenTextStream(folder.file("t.txt"));
    EXPECT_EQ(stream->ReadAll(), bytes);
    // ReadAll consumes the stream, so a second call finds nothing left.
    EXPECT_EQ(stream->ReadAll(), "");  // already at the end
    stream->Close();
}

TEST(TextStream, AnEmptyFileReadsAsEmptyText) {
    GameFolder folder;
    EXPECT_EQ(FileSystem().OpenTextStream(folder.file(kProgramName))->ReadAll(), "");
}

TEST(TextStream, AFileThatCannotBeOpenedIsNamed) {
    GameFolder folder;
    // A missing file and a directory (".") must both fail to open, each with its full path in the
    // message.
    for (const char* name : {"missing.txt", "."}) {
        try {
            FileSystem().OpenTextStream(folder.file(name));
            ADD_FAILURE() << name << " opened";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(folder.file(name).string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace pelkora::test
