#include "tools/music/score.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pelkora::music {
namespace {

// Note positions and lengths below are written as fractions of this, so the checks hold whatever
// the tick resolution is.
constexpr std::int64_t kQuarter = kTicksPerQuarter;

// Two voices on two bars of 2/4, played twice.
const std::string kHeader =
    "tempo 100\n"
    "meter 2/4\n"
    "voice tune program 73\n"
    "voice bass program 32 velocity 50 gate 50\n";

// One refusal case: its gtest name, the whole score text, the line the error must name and a
// fragment its message must contain.
struct Malformed {
    const char* name;
    std::string text;
    int line;
    const char* says;
};

class MalformedScore : public ::testing::TestWithParam<Malformed> {};

// Each case must throw. The check reads line() and message() separately and also requires what()
// to join them with "line N:" in front of the text.
TEST_P(MalformedScore, IsRefusedNamingTheLine) {
    const Malformed& c = GetParam();
    try {
        parseScore(c.text);
        FAIL() << "accepted";
    } catch (const ScoreError& error) {
        EXPECT_EQ(error.line(), c.line) << error.what();
        EXPECT_NE(error.message().find(c.says), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("line " + std::to_string(c.line) + ":"), std::string::npos);
    }
}

const std::string kPart = "part a\ntune: c5/4 d5 | e5/2\n";  // lines 5 and 6

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedScore,
    ::testing::Values(
        Malformed{"UnknownPitch", kHeader + "part a\ntune: c5/4 h5 | e5/2\nend\nplay a\n", 6, "unknown pitch 'h5'"},
        Malformed{"PitchWithoutOctave", kHeader + "part a\ntune: c5/4 d | e5/2\nend\nplay a\n", 6, "needs an octave"},
        Malformed{"BadDuration", kHeader + "part a\ntune: c5/3 d5/4 | e5/2\nend\nplay a\n", 6, "duration must be"},
        Malformed{"FirstNoteWithoutDuration",
                  kHeader + "part a\ntune: c5/4 d5 | e5/2\nbass: c3 c3 | c3/2\nend\nplay a\n", 7, "needs a duration"},
        Malformed{"ShortBar", kHeader + "part a\ntune: c5/4 d5 | e5/4\nend\nplay a\n", 6, "a bar holds 480 ticks"},
        Malformed{"LongBar", kHeader + "part a\ntune: c5/4 d5 e5 | e5/2\nend\nplay a\n", 6, "needs 960"},
        Malformed{"EmptyBar", kHeader + "part a\ntune: c5/4 d5 | | e5/2\nend\nplay a\n", 6, "empty bar"},
        Malformed{"UnknownVoice", kHeader + "part a\nviola: c5/2\nend\nplay a\n", 6, "unknown voice 'viola'"},
        Malformed{"VoicesOfDifferentLength", kHeader + kPart + "bass: c3/2\nend\nplay a\n", 8,
                  "voice 'bass' has 1 bars"},
        Malformed{"TieToAnotherPitch", kHeader + "part a\ntune: c5/4~ d5 | e5/2\nend\nplay a\n", 6, "tie must lead"},
        Malformed{"TieAtTheEndOfAPart", kHeader + "part a\ntune: c5/4 d5 |\ntune: e5/2~\nend\nplay a\n", 7,
                  "cannot be tied"},
        Malformed{"RestInAChord", kHeader + "part a\ntune: c5+r/4 d5 | e5/2\nend\nplay a\n", 6, "rest cannot be part"},
        Malformed{"UnknownPartPlayed", kHeader + kPart + "end\nplay a b\n", 8, "unknown part 'b'"},
        Malformed{"PartNeverClosed", kHeader + kPart, 5, "has no 'end'"},
        Malformed{"NoPlayLine", kHeader + kPart + "end\n", 7, "no 'play' line"},
        Malformed{"ChannelOutOfRange", "voice tune program 73 channel 16\n", 1, "channel must be"},
        Malformed{"ChannelTaken", "voice tune program 73 channel 2\nvoice bass program 32 channel 2\n", 2, "is taken"},
        Malformed{"VoiceWithoutProgram", "voice tune volume 90\n", 1, "needs a program"},
        Malformed{"UnknownSetting", "voice tune program 73 loudness 3\n", 1, "unknown voice setting"},
        Malformed{"UnknownStatement", kHeader + "repeat a\n", 5, "unknown statement 'repeat'"},
        Malformed{"MeterAfterNotes", kHeader + "part a\ntune: c5/4 d5 | e5/2\nmeter 3/4\nend\nplay a\n", 7,
                  "before the notes"},
        Malformed{"FileMeterAfterAPart", kHeader + kPart + "end\nmeter 3/4\nplay a\n", 8,
                  "comes before the first part"},
        Malformed{"FileTempoAfterAPart", kHeader + kPart + "end\ntempo 60\nplay a\n", 8, "comes before the first part"},
        Malformed{"BadVelocity", kHeader + "part a\ntune: v200 c5/4 d5 | e5/2\nend\nplay a\n", 6, "velocity must be"},
        Malformed{"PartsTogetherOfDifferentLength", kHeader + kPart + "end\npart b\nbass: c3/2\nend\nplay a+b\n", 11,
                  "differ in length"},
        Malformed{"OneVoiceInTwoPartsAtOnce", kHeader + kPart + "end\npart b\ntune: c3/2 | c3/2\nend\nplay a+b\n", 11,
                  "plays in two parts at once"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

// "play a a+b" gives two items of two bars each. In the second item a and b sound together, so the
// tune is laid out twice and the bass once.
TEST(Score, LaysOutPartsInPlayOrderWithTiesChordsGateAndVelocity) {
    const Score score = parseScore(kHeader +
                                   "part a\n"
                                   "tune: c5/4 d5/8. e5/16 | v40 g4+c5/4~ g4+c5/8 r/8\n"
                                   "end\n"
                                   "part b   # the bass alone\n"
                                   "bass: c3/2 | g2/2\n"
                                   "end\n"
                                   "play a a+b\n");
    // Two items of two 2/4 bars each: 4 bars of 2 quarters.
    EXPECT_EQ(score.length, 4 * 2 * kQuarter);
    ASSERT_EQ(score.voices.size(), 2u);
    // With no channel setting, the voices take channels in the order they were declared.
    EXPECT_EQ(score.voices[0].channel, 0);
    EXPECT_EQ(score.voices[1].channel, 1);
    EXPECT_EQ(score.tempos.size(), 1u);
    // Tempo 100 quarters a minute gives 60,000,000 / 100 = 600,000 microseconds per quarter.
    EXPECT_EQ(score.tempos[0].microsecondsPerQuarter, 600000);

    // A pass yields c5, d5, e5 and the two chord notes, while r/8 adds none, so two passes give
    // 10. d5/8. is a dotted eighth, 3/4 of a quarter, so e5/16 starts at 1 + 3/4 = 7/4 quarters.
    // The tied chord lasts 1/4 + 1/8 of a whole, which is 3/2 quarters, at the velocity 40 set by
    // v40.
    std::vector<Note> firstPass(score.notes[0].begin(), score.notes[0].begin() + 5);
    const std::vector<Note> expected = {
        {0, kQuarter, 72, 80},
        {kQuarter, kQuarter * 3 / 4, 74, 80},
        {kQuarter * 7 / 4, kQuarter / 4, 76, 80},
        {2 * kQuarter, kQuarter * 3 / 2, 67, 40},  // the tie joins the chord into one note each
        {2 * kQuarter, kQuarter * 3 / 2, 72, 40},
    };
    ASSERT_EQ(score.notes[0].size(), 10u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(firstPass[i].start, expected[i].start) << i;
        EXPECT_EQ(firstPass[i].length, expected[i].length) << i;
        EXPECT_EQ(firstPass[i].key, expected[i].key) << i;
        EXPECT_EQ(firstPass[i].velocity, expected[i].velocity) << i;
    }
    // The second item starts after the first item's two bars, at 4 quarters.
    EXPECT_EQ(score.notes[0][5].start, 4 * kQuarter);  // the second pass

    // The bass plays only in the second item, each half note sounding half its length.
    ASSERT_EQ(score.notes[1].size(), 2u);
    // gate 50 makes the half note (2 quarters) sound for 1 quarter. c3 is key 48 and g2 is 43,
    // both at the bass voice's velocity 50.
    EXPECT_EQ(score.notes[1][0].start, 4 * kQuarter);
    EXPECT_EQ(score.notes[1][0].length, kQuarter);
    EXPECT_EQ(score.notes[1][0].key, 48);
    EXPECT_EQ(score.notes[1][1].key, 43);
    EXPECT_EQ(score.notes[1][1].velocity, 50);
}

// Plays a, slow, a. A tempo entry appears only where the tempo changes, so slow's 60 at 4 quarters
// stays in force through the final a, and no third entry is made.
TEST(Score, APartsTempoHoldsUntilAnotherPartChangesIt) {
    const Score score = parseScore(kHeader +
                                   "part a\ntune: c5/2 | d5/2\nend\n"
                                   "part slow\ntempo 60\ntune: e5/2 | f5/2\nend\n"
                                   "play a slow a\n");
    ASSERT_EQ(score.tempos.size(), 2u);
    EXPECT_EQ(score.tempos[0].tick, 0);
    EXPECT_EQ(score.tempos[0].microsecondsPerQuarter, 600000);
    EXPECT_EQ(score.tempos[1].tick, 4 * kQuarter);
    // 60 quarters a minute is 1,000,000 microseconds per quarter.
    EXPECT_EQ(score.tempos[1].microsecondsPerQuarter, 1000000);
}

// A "#" right after a pitch letter is a sharp, while a "#" after blanks starts a comment. f#4 is
// 66, bb3 is b3's 59 lowered to 58, and c#5 is 73.
TEST(Score, SharpsAreNotCommentsAndFlatsLowerThePitch) {
    const Score score = parseScore(kHeader + "part a\ntune: f#4/4 bb3/4 | c#5/2  # a comment\nend\nplay a\n");
    ASSERT_EQ(score.notes[0].size(), 3u);
    EXPECT_EQ(score.notes[0][0].key, 66);
    EXPECT_EQ(score.notes[0][1].key, 58);
    EXPECT_EQ(score.notes[0][2].key, 73);
}

}  // namespace
}  // namespace pelkora::music
