// The generator as the build runs it: a file of note data in, a MIDI file out.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/midi_player.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

namespace fs = std::filesystem;
using test::GameFolder;

// Runs the MIDI generator binary, whose path the build supplies in PELKORA_MIDI_GENERATOR, through
// the shell on note files written into a GameFolder. It checks the exit status, standard error and
// the files left behind. write saves a note file and returns its path; run builds the command,
// keeps the captured standard error in stderrText and returns the exit code.
class MidiGeneratorTest : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.file(name), std::ios::binary) << text;
        return folder_.file(name);
    }
    // Runs the generator; returns its exit status and keeps what it wrote to standard error.
    int run(const fs::path& notes, const fs::path& output) {
        const fs::path errors = folder_.file("errors.txt");
        // Each path is wrapped in single quotes for the shell, and standard error goes to
        // errors.txt in the folder so it can be read back after the run.
        const std::string command = std::string("'") + PELKORA_MIDI_GENERATOR + "' '" + notes.string() + "' '" +
                                    output.string() + "' 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        stderrText = GameFolder::bytesOf(errors);
        // A run ended by a signal gives -1 instead of an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const GameFolder folder_;
    std::string stderrText;
};

// One voice with one whole note (c5/1) at tempo 120; WritesTheFile expects it to come out as 1920
// ticks.
const std::string kGood = "tempo 120\nvoice tune program 0\npart a\ntune: c5/1\nend\nplay a\n";

TEST_F(MidiGeneratorTest, WritesTheFile) {
    const fs::path output = folder_.file("out.mid");
    ASSERT_EQ(run(write("good.txt", kGood), output), 0) << stderrText;
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(readMidiTiming(GameFolder::bytesOf(output)).ticks, 1920);
    // No out.mid.part may remain beside the finished file.
    EXPECT_FALSE(fs::exists(folder_.file("out.mid.part")));
}

TEST_F(MidiGeneratorTest, MalformedDataNamesFileAndLineAndLeavesNoFile) {
    const fs::path notes = write("bad.txt", "tempo 120\nvoice tune program 0\npart a\ntune: h5/1\nend\nplay a\n");
    const fs::path output = folder_.file("out.mid");
    EXPECT_EQ(run(notes, output), 1);
    EXPECT_EQ(stderrText, notes.string() + ":4: unknown pitch 'h5'\n");
    EXPECT_FALSE(fs::exists(output));
    EXPECT_FALSE(fs::exists(folder_.file("out.mid.part")));
}

TEST_F(MidiGeneratorTest, AnOutputThatCannotBeWrittenIsAnError) {
    EXPECT_EQ(run(write("good.txt", kGood), folder_.file("no-such-folder") / "out.mid"), 1);
    EXPECT_NE(stderrText.find("cannot be written"), std::string::npos) << stderrText;
}

}  // namespace
}  // namespace pelkora::test
