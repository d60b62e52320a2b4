/*
 * Builds the bytes of a format-1 standard MIDI file from a Score. writeStandardMidi writes the
 * header chunk, then a tempo track holding the title, meter and tempo changes, then one track per
 * voice. Each track is first gathered as Events at absolute ticks. trackChunk then sorts them,
 * turns them into delta times and closes the track at score.length. score.notes is indexed by
 * voice position, so it needs a list for every voice.
 */
#include "tools/music/smf_writer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace pelkora::music {

namespace {

// At one tick, notes end before others start, so a repeated key sounds again.
enum Order { kSetup = 0, kNoteOff = 1, kNoteOn = 2 };

// One encoded event (status or meta bytes plus data) at an absolute tick; order only decides
// between events on the same tick.
struct Event {
    std::int64_t tick = 0;
    int order = kSetup;
    std::string bytes;
};

// Splits the value into 7-bit groups, least significant first, then writes them most significant
// first with the top bit set on all but the last. Example: 480 gives groups 0x60 and 0x03, written
// as 0x83 0x60; the do-while makes zero one 0x00 byte, and five groups cover any 32-bit value.
void putVariableLength(std::string& out, std::uint32_t value) {
    char groups[5];
    int count = 0;
    do {
        groups[count++] = char(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out += char(groups[--count] | 0x80);
    out += groups[0];
}

// Writes the low `bytes` bytes most significant first; higher bytes are dropped, e.g. 500000 in 3
// bytes is 0x07 0xA1 0x20.
void putBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
}

// Meta event layout: 0xFF, the type, the data length as a variable-length number, then the data.
std::string metaEvent(int type, const std::string& data) {
    std::string bytes{char(0xFF), char(type)};
    putVariableLength(bytes, std::uint32_t(data.size()));
    return bytes + data;
}

// The channel goes in the low nibble of the status; a negative `second` leaves out the second data
// byte, as program change (0xC0) takes only one.
std::string channelEvent(int status, int channel, int first, int second = -1) {
    std::string bytes{char(status | channel), char(first)};
    if (second >= 0) bytes += char(second);
    return bytes;
}

// A track chunk from events in any order; the end-of-track mark comes at `end`.
std::string trackChunk(std::vector<Event> events, std::int64_t end) {
    // stable_sort keeps the push order of events with equal tick and order, so the setup events of
    // a track stay in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string data;
    std::int64_t now = 0;
    for (const Event& event : events) {
        putVariableLength(data, std::uint32_t(event.tick - now));
        data += event.bytes;
        now = event.tick;
    }
    putVariableLength(data, std::uint32_t(end - now));
    data += metaEvent(0x2F, "");
    std::string chunk = "MTrk";
    // The chunk length counts only the event data, not the "MTrk" tag or the length field itself.
    putBigEndian(chunk, std::uint32_t(data.size()), 4);
    return chunk + data;
}

std::string tempoTrackOf(const Score& score) {
    std::vector<Event> events;
    if (!score.title.empty()) events.push_back({0, kSetup, metaEvent(0x03, score.title)});
    for (const MeterChange& meter : score.meters) {
        // Time-signature data: numerator, the denominator as a power of two (8 gives countr_zero
        // 3), 24 MIDI clocks per metronome click and 8 thirty-second notes per quarter.
        std::string data{char(meter.numerator), char(std::countr_zero(unsigned(meter.denominator))), char(24), char(8)};
        events.push_back({meter.tick, kSetup, metaEvent(0x58, data)});
    }
    for (const TempoChange& tempo : score.tempos) {
        std::string data;
        // Set-tempo data is microseconds per quarter note in three bytes.
        putBigEndian(data, std::uint32_t(tempo.microsecondsPerQuarter), 3);
        events.push_back({tempo.tick, kSetup, metaEvent(0x51, data)});
    }
    return trackChunk(std::move(events), score.length);
}

std::string voiceTrackOf(const Voice& voice, const std::vector<Note>& notes, std::int64_t end) {
    std::vector<Event> events;
    // Track name, then program change and controllers 7 (volume), 10 (pan), 91 (reverb) and 93
    // (chorus, set to 0), all at tick 0 before any note.
    events.push_back({0, kSetup, metaEvent(0x03, voice.name)});
    events.push_back({0, kSetup, channelEvent(0xC0, voice.channel, voice.program)});
    events.push_back({0, kSetup, channelEvent(0xB0, voice.channel, 7, voice.volume)});
    events.push_back({0, kSetup, channelEvent(0xB0, voice.channel, 10, voice.pan)});
    events.push_back({0, kSetup, channelEvent(0xB0, voice.channel, 91, voice.reverb)});
    events.push_back({0, kSetup, channelEvent(0xB0, voice.channel, 93, 0)});
    for (const Note& note : notes) {
        // Note off uses release velocity 64; at a shared tick kNoteOff sorts before kNoteOn, so a
        // note ending where the same key starts again is cut off first.
        events.push_back({note.start, kNoteOn, channelEvent(0x90, voice.channel, note.key, note.velocity)});
        events.push_back({note.start + note.length, kNoteOff, channelEvent(0x80, voice.channel, note.key, 64)});
    }
    return trackChunk(std::move(events), end);
}

}  // namespace

// Header: length 6, format 1, one tempo track plus one per voice, and kTicksPerQuarter as the time
// division.
std::string writeStandardMidi(const Score& score) {
    std::string file = "MThd";
    putBigEndian(file, 6, 4);
    putBigEndian(file, 1, 2);
    putBigEndian(file, std::uint32_t(score.voices.size() + 1), 2);
    putBigEndian(file, kTicksPerQuarter, 2);
    file += tempoTrackOf(score);
    for (std::size_t i = 0; i < score.voices.size(); ++i)
        file += voiceTrackOf(score.voices[i], score.notes[i], score.length);
    return file;
}

}  // namespace pelkora::music
