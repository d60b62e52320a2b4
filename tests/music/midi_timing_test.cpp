/*
 * Builds small standard MIDI files byte by byte and checks what readMidiTiming reports. It gives
 * the tick count of the longest track and the play time under the tempo map of the first track.
 * Until a tempo event says otherwise, that time uses 500000 µs per quarter. A parameterised suite
 * feeds malformed files that must raise MidiFileError.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/midi_player.h"

namespace pelkora::test {
namespace {

using namespace std::chrono_literals;

// Each value keeps only its low 8 bits as a char.
std::string byteString(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += char(v);
    return bytes;
}

// Format and track count each go out as a zero byte then one low byte; division is 16-bit
// big-endian.
std::string headerChunk(int format, int tracks, int division) {
    return "MThd" + byteString({0, 0, 0, 6, 0, format, 0, tracks, division >> 8, division & 0xFF});
}

std::string chunkOf(const std::string& id, const std::string& data) {
    const auto n = data.size();
    // The chunk length is 4 bytes big-endian: 11 bytes of data give 00 00 00 0B.
    return id + byteString({int(n >> 24), int(n >> 16 & 0xFF), int(n >> 8 & 0xFF), int(n & 0xFF)}) + data;
}

std::string trackOf(const std::string& events) { return chunkOf("MTrk", events); }

const std::string kEndOfTrack = byteString({0xFF, 0x2F, 0x00});

std::string tempoEvent(int microseconds) {
    // Meta event FF 51 with a 3-byte big-endian tempo in microseconds per quarter.
    return byteString({0xFF, 0x51, 0x03, microseconds >> 16, microseconds >> 8 & 0xFF, microseconds & 0xFF});
}

TEST(MidiTiming, WithoutATempoAQuarterLastsHalfASecond) {
    // 96 ticks to a quarter; a note of 192 ticks, delta written in two bytes (0x81 0x40).
    const std::string file = headerChunk(0, 1, 96) + trackOf(byteString({0x00, 0x90, 60, 80, 0x81, 0x40, 0x80, 60, 0}) +
                                                             byteString({0x00}) + kEndOfTrack);
    // 0x81 0x40 decodes as 1×128 + 64 = 192 ticks, two quarters of 96; at the default tempo that
    // is 2 × 500 ms.
    const MidiTiming timing = readMidiTiming(file);
    EXPECT_EQ(timing.ticks, 192);
    EXPECT_EQ(timing.length, 1000ms);
}

TEST(MidiTiming, FollowsTheTempoMapOfTheFirstTrackAndEndsWithTheLongestTrack) {
    // Quarter = 480 ticks: one quarter at 0.25 s, then two at 0.5 s; the
    // tempo track itself ends first.
    const std::string tempoTrack = byteString({0x00}) + tempoEvent(250000) + byteString({0x83, 0x60}) +
                                   tempoEvent(500000) + byteString({0x83, 0x60}) + kEndOfTrack;
    // Running status: the second and third note messages carry no status byte.
    const std::string notes = byteString({0x00, 0x91, 64, 70, 0x83, 0x60, 64, 0, 0x00, 67, 70, 0x87, 0x40, 67, 0}) +
                              byteString({0x00}) + kEndOfTrack;
    // Each 0x83 0x60 delta is 3×128 + 96 = 480 ticks and 0x87 0x40 is 7×128 + 64 = 960, so the
    // notes track ends at 1440 and the tempo track at 960; time is 480 ticks at 250 ms a quarter
    // plus 960 ticks at 500 ms.
    const MidiTiming timing = readMidiTiming(headerChunk(1, 2, 480) + trackOf(tempoTrack) + trackOf(notes));
    EXPECT_EQ(timing.ticks, 480 + 960);
    EXPECT_EQ(timing.length, 250ms + 1000ms);
}

TEST(MidiTiming, SkipsSystemExclusiveEventsAndUnknownChunks) {
    // A system exclusive event whose length byte 0x05 covers the five bytes after it, then a
    // program change with one data byte, and a control change 480 ticks later.
    const std::string events = byteString({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}) +
                               byteString({0x00, 0xC0, 24, 0x83, 0x60, 0xB0, 7, 100}) + byteString({0x00}) +
                               kEndOfTrack;
    // The unknown XTRA chunk must be passed over by its length before the track is read.
    const std::string file = headerChunk(1, 1, 480) + chunkOf("XTRA", "anything") + trackOf(events);
    const MidiTiming timing = readMidiTiming(file);
    EXPECT_EQ(timing.ticks, 480);
    // 480 ticks are one quarter at the default tempo.
    EXPECT_EQ(timing.length, 500ms);
}

// name becomes the test's suffix through the name generator below.
struct Broken {
    const char* name;
    std::string bytes;
};

class BrokenMidi : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenMidi, IsRefused) { EXPECT_THROW(readMidiTiming(GetParam().bytes), MidiFileError); }

// HeaderOnly lacks its declared track; TruncatedTrack keeps the 8-byte chunk header and 2 of its 4
// declared data bytes; SmpteDivision sets the top bit of the division, the SMPTE form;
// OverlongDelta has a five-byte delta; DataWithoutStatus begins with a data byte before any
// status.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMidi,
    ::testing::Values(
        Broken{"Empty", ""}, Broken{"NotMidi", "RIFF....WAVEfmt "}, Broken{"HeaderOnly", headerChunk(0, 1, 96)},
        Broken{"TruncatedTrack", headerChunk(0, 1, 96) + trackOf(byteString({0x00, 0x90, 60, 80})).substr(0, 10)},
        Broken{"FormatTwo", headerChunk(2, 1, 96) + trackOf(byteString({0x00}) + kEndOfTrack)},
        Broken{"SmpteDivision", headerChunk(0, 1, 0xE728) + trackOf(byteString({0x00}) + kEndOfTrack)},
        Broken{"DataWithoutStatus", headerChunk(0, 1, 96) + trackOf(byteString({0x00, 60, 80}) + kEndOfTrack)},
        Broken{"OverlongDelta",
               headerChunk(0, 1, 96) + trackOf(byteString({0x81, 0x81, 0x81, 0x81, 0x01}) + kEndOfTrack)},
        Broken{"FewerTracksThanDeclared", headerChunk(1, 2, 96) + trackOf(byteString({0x00}) + kEndOfTrack)}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelkora::test
