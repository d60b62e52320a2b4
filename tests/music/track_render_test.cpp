// The generated tracks played by the real FluidSynth into memory.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_files.h"
#include "platform/midi_player.h"
#include "tests/music/offline_synth.h"
#include "tests/support/game_folder.h"
#include "tools/music/score.h"
#include "tools/music/smf_writer.h"

namespace pelkora::test {
namespace {

using test::GameFolder;
using test::OfflineSynth;
using namespace std::chrono_literals;

constexpr int kSampleRate = 22050;
constexpr int kBlock = 1024;              // frames, about 46 ms
constexpr double kSoundLevel = 0.003;     // RMS of a block that is heard
constexpr double kSilenceLevel = 0.0003;  // RMS of a block that is not

double secondsOf(std::int64_t frames) { return double(frames) / kSampleRate; }

class GeneratedTrack : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedTrack, SoundsFromStartToEndForItsOwnLengthAndThenStops) {
    // The tracks as the build lays them out for the game, which never changes them.
    const auto path = GameFolder::gameDirectory() / kMusicFiles[std::size_t(GetParam() - 1)];
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const std::string bytes = GameFolder::bytesOf(path);
    const MidiTiming timing = readMidiTiming(bytes);
    const double length = std::chrono::duration<double>(timing.length).count();
    EXPECT_GE(length, 60.0);
    EXPECT_LE(length, 180.0);

    OfflineSynth synth(kSampleRate);
    ASSERT_TRUE(synth.start(bytes));
    std::vector<double> levels;  // one RMS per block
    double peak = 0;
    double lastTickAt = -1;  // when the player reached the file's last tick
    std::int64_t frames = 0;
    while (!synth.done() && secondsOf(frames) < length + 10) {
        levels.push_back(synth.render(kBlock));
        peak = std::max(peak, synth.lastPeak);
        frames += kBlock;
        if (lastTickAt < 0 && synth.currentTick() >= synth.totalTicks()) lastTickAt = secondsOf(frames);
    }
    ASSERT_TRUE(synth.done()) << "a note still sounds 10 s after the end";
    EXPECT_EQ(synth.totalTicks(), timing.ticks);
    EXPECT_NEAR(lastTickAt, length, 0.1);
    EXPECT_LT(peak, 1.0) << "clips";

    const std::size_t tenth = std::size_t(length * kSampleRate / kBlock / 10);
    const std::size_t last = std::size_t(length * kSampleRate / kBlock);
    ASSERT_LE(last, levels.size());
    EXPECT_GT(*std::max_element(levels.begin(), levels.begin() + tenth), kSoundLevel) << "silent first tenth";
    EXPECT_GT(*std::max_element(levels.begin() + (last - tenth), levels.begin() + last), kSoundLevel)
        << "silent last tenth";
    // No long gap in the music between them.
    std::size_t gap = 0, longestGap = 0;
    for (std::size_t i = tenth; i < last - tenth; ++i) {
        gap = levels[i] < kSoundLevel ? gap + 1 : 0;
        longestGap = std::max(longestGap, gap);
    }
    EXPECT_LT(secondsOf(std::int64_t(longestGap) * kBlock), 3.0);

    // Once done, nothing sounds and nothing starts again.
    double after = 0;
    for (int i = 0; secondsOf(std::int64_t(i) * kBlock) < 2.0; ++i) after = std::max(after, synth.render(kBlock));
    EXPECT_LT(after, kSilenceLevel);
    EXPECT_TRUE(synth.done());
}

INSTANTIATE_TEST_SUITE_P(Tracks, GeneratedTrack, ::testing::Range(1, 6));

// The generator's file as FluidSynth reads it: every event at its tick, a note
// ending before the same key starts again, a tie making one long note.
TEST(GeneratedMidi, FluidSynthPlaysEachEventAtItsTick) {
    // At 20 quarters a minute a tick lasts longer than a rendering step, so the
    // player's tick at each event is the event's own.
    const music::Score score = music::parseScore(
        "tempo 20\nmeter 2/4\n"
        "voice tune program 40 volume 90 pan 30 velocity 70\n"
        "part a\ntune: c5/8 r/8 e5+g5/4~ | e5+g5/8 v50 d5/8 d5/4\nend\n"
        "play a\n");
    const std::string bytes = music::writeStandardMidi(score);
    EXPECT_EQ(readMidiTiming(bytes).ticks, 1920);
    EXPECT_EQ(readMidiTiming(bytes).length, 12s);

    OfflineSynth synth(kSampleRate);
    ASSERT_TRUE(synth.start(bytes));
    for (int i = 0; i < 1000 && !synth.done(); ++i) synth.render(kBlock);
    ASSERT_TRUE(synth.done());
    EXPECT_EQ(synth.totalTicks(), 1920);

    std::vector<std::vector<int>> notes, setup;
    for (const OfflineSynth::Event& e : synth.events) {
        if (e.type == 0x90 || e.type == 0x80)
            notes.push_back({e.tick, e.type, e.first, e.second});
        else
            setup.push_back({e.tick, e.type, e.channel, e.first, e.second});
    }
    const std::vector<std::vector<int>> expectedNotes = {
        {0, 0x90, 72, 70},    {240, 0x80, 72, 64},  {480, 0x90, 76, 70},  {480, 0x90, 79, 70},  {1200, 0x80, 76, 64},
        {1200, 0x80, 79, 64}, {1200, 0x90, 74, 50}, {1440, 0x80, 74, 64}, {1440, 0x90, 74, 50}, {1920, 0x80, 74, 64},
    };
    EXPECT_EQ(notes, expectedNotes);
    const std::vector<std::vector<int>> expectedSetup = {
        {0, 0x51, 0, 0, 0},   {0, 0xC0, 0, 40, 0},  {0, 0xB0, 0, 7, 90},
        {0, 0xB0, 0, 10, 30}, {0, 0xB0, 0, 91, 40}, {0, 0xB0, 0, 93, 0},
    };
    EXPECT_EQ(setup, expectedSetup);
}

}  // namespace
}  // namespace pelkora::test
