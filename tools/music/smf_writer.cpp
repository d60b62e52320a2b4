#include "tools/music/smf_writer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace pelkora::music {

namespace {

// At one tick, notes end before others start, so a repeated key sounds again.
enum Order { kSetup = 0, kNoteOff = 1, kNoteOn = 2 };

struct Event {
    std::int64_t tick = 0;
    int order = kSetup;
    std::string bytes;
};

void PutVariableLength(std::string& out, std::uint32_t value) {
    char groups[5];
    int count = 0;
    do {
        groups[count++] = char(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out += char(groups[--count] | 0x80);
    out += groups[0];
}

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
}

std::string Meta(int type, const std::string& data) {
    std::string bytes{char(0xFF), char(type)};
    PutVariableLength(bytes, std::uint32_t(data.size()));
    return bytes + data;
}

std::string Channel(int status, int channel, int first, int second = -1) {
    std::string bytes{char(status | channel), char(first)};
    if (second >= 0) bytes += char(second);
    return bytes;
}

// A track chunk from events in any order; the end-of-track mark comes at `end`.
std::string TrackChunk(std::vector<Event> events, std::int64_t end) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string data;
    std::int64_t now = 0;
    for (const Event& event : events) {
        PutVariableLength(data, std::uint32_t(event.tick - now));
        data += event.bytes;
        now = event.tick;
    }
    PutVariableLength(data, std::uint32_t(end - now));
    data += Meta(0x2F, "");
    std::string chunk = "MTrk";
    PutBigEndian(chunk, std::uint32_t(data.size()), 4);
    return chunk + data;
}

std::string TempoTrack(const Score& score) {
    std::vector<Event> events;
    if (!score.title.empty()) events.push_back({0, kSetup, Meta(0x03, score.title)});
    for (const MeterChange& meter : score.meters) {
        std::string data{char(meter.numerator), char(std::countr_zero(unsigned(meter.denominator))), char(24), char(8)};
        events.push_back({meter.tick, kSetup, Meta(0x58, data)});
    }
    for (const TempoChange& tempo : score.tempos) {
        std::string data;
        PutBigEndian(data, std::uint32_t(tempo.microsecondsPerQuarter), 3);
        events.push_back({tempo.tick, kSetup, Meta(0x51, data)});
    }
    return TrackChunk(std::move(events), score.length);
}

std::string VoiceTrack(const Voice& voice, const std::vector<Note>& notes, std::int64_t end) {
    std::vector<Event> events;
    events.push_back({0, kSetup, Meta(0x03, voice.name)});
    events.push_back({0, kSetup, Channel(0xC0, voice.channel, voice.program)});
    events.push_back({0, kSetup, Channel(0xB0, voice.channel, 7, voice.volume)});
    events.push_back({0, kSetup, Channel(0xB0, voice.channel, 10, voice.pan)});
    events.push_back({0, kSetup, Channel(0xB0, voice.channel, 91, voice.reverb)});
    events.push_back({0, kSetup, Channel(0xB0, voice.channel, 93, 0)});
    for (const Note& note : notes) {
        events.push_back({note.start, kNoteOn, Channel(0x90, voice.channel, note.key, note.velocity)});
        events.push_back({note.start + note.length, kNoteOff, Channel(0x80, voice.channel, note.key, 64)});
    }
    return TrackChunk(std::move(events), end);
}

}  // namespace

std::string WriteStandardMidi(const Score& score) {
    std::string file = "MThd";
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, std::uint32_t(score.voices.size() + 1), 2);
    PutBigEndian(file, kTicksPerQuarter, 2);
    file += TempoTrack(score);
    for (std::size_t i = 0; i < score.voices.size(); ++i)
        file += VoiceTrack(score.voices[i], score.notes[i], score.length);
    return file;
}

}  // namespace pelkora::music
