// A piece of music read from our plain-text note notation, laid out in
// absolute ticks and ready to be written as a standard MIDI file.
//
// The notation, one statement per line ('#' starts a comment):
//   title TEXT                      track name written into the file
//   tempo BPM                       quarter notes per minute, before the first part; a
//                                   part that sets its own keeps it for the parts after
//                                   it that set none
//   meter N/D                       bar length, before the first part (a part may set
//                                   its own)
//   voice NAME program P [channel C] [volume V] [pan P] [velocity V] [gate G] [reverb R]
//   part NAME ... end               a section; inside it:
//     tempo BPM / meter N/D          for this part
//     VOICE: NOTE NOTE | NOTE ...    whole bars of one voice, '|' between bars
//   play ITEM ITEM ...              the order; ITEM is a part or parts joined by '+'
//                                   (played together, equally long)
// A note is a pitch or a chord of pitches joined by '+', then an optional
// duration, then an optional '~' that ties it to the next note of the same
// pitches. Pitch: letter a..g, optional '#' or 'b', octave (c4 is middle C), or
// a MIDI key number (for the percussion channel). 'r' is a rest. Duration:
// '/1' '/2' '/4' '/8' '/16' '/32', each with optional dots; a note without one
// keeps the previous note's duration, and the first note of a line needs one.
// 'v' and a number (v64) sets the velocity of the notes after it on that line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelkora::music {

// Ticks per quarter note in every file we write.
constexpr int kTicksPerQuarter = 480;

// Malformed note data; names the line (1-based) of the source text.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message);
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    int line_;
    std::string message_;
};

struct Voice {
    std::string name;
    int channel = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int velocity = 80;
    int gate = 100;  // percent of a note's written length that sounds
    int reverb = 40;
};

struct Note {
    std::int64_t start = 0;   // ticks from the beginning
    std::int64_t length = 0;  // sounding length in ticks
    int key = 60;
    int velocity = 80;
};

struct TempoChange {
    std::int64_t tick = 0;
    int microsecondsPerQuarter = 500000;
};

struct MeterChange {
    std::int64_t tick = 0;
    int numerator = 4;
    int denominator = 4;
};

struct Score {
    std::string title;
    std::vector<Voice> voices;
    std::vector<std::vector<Note>> notes;  // one list per voice, in start order
    std::vector<TempoChange> tempos;       // the first at tick 0
    std::vector<MeterChange> meters;       // the first at tick 0
    std::int64_t length = 0;               // ticks up to the end of the last bar
};

// Reads note data; throws ScoreError on the first fault.
Score parseScore(std::string_view text);

}  // namespace pelkora::music
