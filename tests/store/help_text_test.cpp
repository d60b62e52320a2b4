/*
 * Tests LoadHelpText against a RecordingGameView. The view must receive VersionLine(), then a
 * CRLF, then the help file's bytes exactly as stored. The file is looked up in the current folder
 * on each call, the stream left in g.textStream is closed afterwards, and g.fileSystem is made
 * once and then reused. A missing file throws a StoreError that names its path, and one test
 * checks the shipped help file itself.
 */
#include "store/help_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/game_files.h"
#include "platform/store_error.h"
#include "store/program_files.h"
#include "tests/store/store_fixture.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {
namespace {

using test::GameFolder;
using test::StoreTest;

class HelpText : public StoreTest {
protected:
    void writeHelp(const std::string& bytes) {
        // Binary and trunc so the bytes land untranslated and replace the old content; the
        // temporary stream closes at the end of the statement, so the file is complete before
        // LoadHelpText reads it.
        std::ofstream(folder.file(kHelpFileName), std::ios::binary | std::ios::trunc) << bytes;
    }
    RecordingGameView view;
};

TEST_F(HelpText, IsTheVersionLineACrLfAndTheFileUnchanged) {
    const std::string file = GameFolder::bytesOf(folder.file(kHelpFileName));
    ASSERT_FALSE(file.empty());
    LoadHelpText(g, view);
    EXPECT_EQ(view.helpText, "store_tests 2.0.78\r\n" + file);
    // Exactly two appends are recorded, however many lines the file holds.
    EXPECT_EQ(view.count("AppendHelpText("), 2);
}

TEST_F(HelpText, KeepsEveryByteOfTheFileAsItStands) {
    std::string bytes =
        "\xEF\xBB\xBF"
        "first\r\nsecond\nthird\rfourth";  // no line break at the end
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    // The zero byte comes after all the others and is followed by text, so any C-string handling
    // would cut off the expected tail.
    bytes += '\0';
    bytes += "after a zero byte";
    writeHelp(bytes);
    LoadHelpText(g, view);
    EXPECT_EQ(view.helpText, VersionLine() + "\r\n" + bytes);
}

TEST_F(HelpText, AnEmptyFileLeavesTheVersionLineAlone) {
    writeHelp("");
    LoadHelpText(g, view);
    // Even with nothing to add, the CRLF still follows the version line.
    EXPECT_EQ(view.helpText, VersionLine() + "\r\n");
}

TEST_F(HelpText, IsReadFromTheFolderCurrentAtTheCallAndClosedAfterwards) {
    LoadHelpText(g, view);
    ASSERT_TRUE(g.textStream);
    EXPECT_THROW(g.textStream->ReadAll(), StoreError);  // closed
    const auto fileSystem = g.fileSystem.get();

    const auto other = folder.file("other");
    std::filesystem::create_directory(other);
    std::ofstream(other / kHelpFileName, std::ios::binary) << "другой";
    // The first folder's help file is still there, so only a lookup made at this call yields the
    // other text.
    std::filesystem::current_path(other);
    RecordingGameView second;
    LoadHelpText(g, second);
    EXPECT_EQ(second.helpText, VersionLine() + "\r\n" + "другой");
    EXPECT_EQ(g.fileSystem.get(), fileSystem);  // made once, kept for the run
}

TEST_F(HelpText, AMissingFileIsNamedInTheFailure) {
    std::filesystem::remove(folder.file(kHelpFileName));
    try {
        LoadHelpText(g, view);
        FAIL() << "no failure";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(folder.file("rushelp.txt").string()), std::string::npos);
    }
}

TEST(DeliveredHelp, IsWindows1251TextWithCrLfLineBreaks) {
    const std::string bytes = GameFolder::bytesOf(GameFolder::gameDirectory() / kHelpFileName);
    ASSERT_GT(bytes.size(), 1000u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
        ASSERT_NE(static_cast<unsigned char>(bytes[i]), 0x98u);
    }
    // It covers the keys the game answers to.
    for (const char* key : {"F1", "F2", "F3"}) EXPECT_NE(bytes.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace pelkora::test
