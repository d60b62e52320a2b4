// FluidSynth without a sound device, for tests and the benchmark: plays a MIDI
// file into memory block by block, set up as the game's player sets it up.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _fluid_midi_event_t;

namespace pelkora::test {

class OfflineSynth {
public:
    struct Event {
        int tick;
        int type;  // 0x90 note on, 0x80 note off, 0xB0 controller, 0xC0 program...
        int channel;
        int first;
        int second;
    };

    explicit OfflineSynth(int sampleRate);
    ~OfflineSynth();
    OfflineSynth(const OfflineSynth&) = delete;
    OfflineSynth& operator=(const OfflineSynth&) = delete;

    // Starts the file's bytes from the beginning; false when FluidSynth refuses them.
    bool start(const std::string& bytes);
    // Renders the next frames; returns their root mean square over both
    // channels and keeps their largest magnitude in lastPeak.
    double render(int frames);
    double lastPeak = 0;
    // FluidSynth's player is done once the file has ended and its last notes have faded.
    bool done() const;
    // The player's position and the file's length in ticks (known once rendering began).
    int currentTick() const;
    int totalTicks() const;
    int sampleRate() const { return sampleRate_; }

    // MIDI events as the player sent them, with the player's tick at the time.
    std::vector<Event> events;

private:
    struct Handles;
    static int onEvent(void* data, _fluid_midi_event_t* event);

    int sampleRate_;
    std::unique_ptr<Handles> handles_;
    std::vector<float> left_, right_;
};

}  // namespace pelkora::test
