/*
 * Renders MIDI data through FluidSynth into memory without a sound device, with the same
 * synthesizer settings and soundfont as MidiPlayer. The constructor builds the settings, the
 * synthesizer and the soundfont, and throws on any failure. start loads a file's bytes into a
 * fresh FluidSynth player. render then produces a number of frames and returns their loudness.
 * While the player runs, onEvent records each MIDI event it sends, with its tick, before passing
 * it to the synthesizer.
 */
#include "tests/music/offline_synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fluidsynth.h>

#include "platform/midi_player.h"

namespace pelkora::test {

namespace {
// Turns a FluidSynth delete function into a stateless deleter for unique_ptr.
template <auto Delete>
struct Deleter {
    template <typename T>
    void operator()(T* object) const {
        Delete(object);
    }
};
}  // namespace

// Members are destroyed in reverse order: the player before the synthesizer it feeds, the
// synthesizer before its settings.
struct OfflineSynth::Handles {
    std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings;
    std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth;
    std::unique_ptr<fluid_player_t, Deleter<delete_fluid_player>> player;
};

OfflineSynth::OfflineSynth(int sampleRate) : sampleRate_(sampleRate), handles_(new Handles) {
    handles_->settings.reset(new_fluid_settings());
    if (!handles_->settings) throw std::runtime_error("no FluidSynth settings");
    // The sample rate is set before the shared player settings, and all of them before the
    // synthesizer is created from them.
    fluid_settings_setnum(handles_->settings.get(), "synth.sample-rate", sampleRate);
    for (const MidiPlayer::SynthSetting& setting : MidiPlayer::kSynthSettings) {
        if (setting.integer)
            fluid_settings_setint(handles_->settings.get(), setting.name, int(setting.value));
        else
            fluid_settings_setnum(handles_->settings.get(), setting.name, setting.value);
    }
    handles_->synth.reset(new_fluid_synth(handles_->settings.get()));
    if (!handles_->synth) throw std::runtime_error("no FluidSynth synthesizer");
    const std::string soundFont(MidiPlayer::kDefaultSoundFont);
    // The last argument 1 resets the presets to those of the new soundfont.
    if (fluid_synth_sfload(handles_->synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load " + soundFont);
}

OfflineSynth::~OfflineSynth() = default;

// The OfflineSynth arrives as the user data given in start.
int OfflineSynth::onEvent(void* data, fluid_midi_event_t* event) {
    auto* self = static_cast<OfflineSynth*>(data);
    const int type = fluid_midi_event_get_type(event);
    int first = 0, second = 0;
    // Note on and off keep key and velocity, control change keeps controller and value, and
    // program change keeps only the program; any other type records zeros for both.
    if (type == 0x90 || type == 0x80) {
        first = fluid_midi_event_get_key(event);
        second = fluid_midi_event_get_velocity(event);
    } else if (type == 0xB0) {
        first = fluid_midi_event_get_control(event);
        second = fluid_midi_event_get_value(event);
    } else if (type == 0xC0) {
        first = fluid_midi_event_get_program(event);
    }
    self->events.push_back({fluid_player_get_current_tick(self->handles_->player.get()), type,
                            fluid_midi_event_get_channel(event), first, second});
    // Returns the synthesizer's result, so each event is heard as well as recorded.
    return fluid_synth_handle_midi_event(self->handles_->synth.get(), event);
}

bool OfflineSynth::start(const std::string& bytes) {
    // The old player goes first, so no callback from it reaches the cleared event list or the
    // reset synthesizer.
    handles_->player.reset();
    fluid_synth_system_reset(handles_->synth.get());
    events.clear();
    handles_->player.reset(new_fluid_player(handles_->synth.get()));
    if (!handles_->player) return false;
    fluid_player_set_playback_callback(handles_->player.get(), &OfflineSynth::onEvent, this);
    // False when the bytes are not accepted or playback does not begin; the player object is kept
    // even then.
    return fluid_player_add_mem(handles_->player.get(), bytes.data(), bytes.size()) == FLUID_OK &&
           fluid_player_play(handles_->player.get()) == FLUID_OK;
}

double OfflineSynth::render(int frames) {
    left_.assign(std::size_t(frames), 0.0f);
    right_.assign(std::size_t(frames), 0.0f);
    // Left and right go into separate buffers, each from offset 0 with stride 1.
    fluid_synth_write_float(handles_->synth.get(), frames, left_.data(), 0, 1, right_.data(), 0, 1);
    double sum = 0;
    lastPeak = 0;
    for (int i = 0; i < frames; ++i) {
        sum += double(left_[i]) * left_[i] + double(right_[i]) * right_[i];
        lastPeak = std::max({lastPeak, std::fabs(double(left_[i])), std::fabs(double(right_[i]))});
    }
    // Root mean square over both channels: two frames of all 0.5 give a sum of 1, divided by 4,
    // root 0.5.
    return std::sqrt(sum / (2.0 * frames));
}

bool OfflineSynth::done() const {
    // True before any start and when the player could not be made.
    return !handles_->player || fluid_player_get_status(handles_->player.get()) == FLUID_PLAYER_DONE;
}

int OfflineSynth::currentTick() const {
    // 0 when there is no player.
    return handles_->player ? fluid_player_get_current_tick(handles_->player.get()) : 0;
}

int OfflineSynth::totalTicks() const {
    return handles_->player ? fluid_player_get_total_ticks(handles_->player.get()) : 0;
}

}  // namespace pelkora::test
