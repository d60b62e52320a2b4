// FluidSynth, opened at run time by the music's own thread: its forty-odd
// dependent libraries then cost the window thread nothing at start-up, and a
// machine without it runs the game silent instead of refusing to start.
#pragma once

#include <memory>
#include <string>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

namespace pelkora {

// The FluidSynth functions the player uses, each once.
#define PELKORA_FLUIDSYNTH_FUNCTIONS(X) \
    X(fluid_set_log_function)           \
    X(new_fluid_settings)               \
    X(delete_fluid_settings)            \
    X(fluid_settings_setnum)            \
    X(fluid_settings_setint)            \
    X(fluid_settings_setstr)            \
    X(new_fluid_synth)                  \
    X(delete_fluid_synth)               \
    X(fluid_synth_sfload)               \
    X(fluid_synth_process)              \
    X(fluid_synth_system_reset)         \
    X(fluid_synth_all_notes_off)        \
    X(new_fluid_player)                 \
    X(delete_fluid_player)              \
    X(fluid_player_add_mem)             \
    X(fluid_player_play)                \
    X(fluid_player_get_status)          \
    X(new_fluid_audio_driver2)          \
    X(delete_fluid_audio_driver)

class FluidSynthLibrary {
public:
    // The library the build was made against.
    static constexpr const char* kFileName = PELKORA_FLUIDSYNTH_SONAME;

    // Null with the reason (Russian, UTF-8) when the library or one of its
    // functions cannot be found.
    static std::unique_ptr<FluidSynthLibrary> open(const char* fileName, std::string& reason);
    ~FluidSynthLibrary();

    FluidSynthLibrary(const FluidSynthLibrary&) = delete;
    FluidSynthLibrary& operator=(const FluidSynthLibrary&) = delete;

#define PELKORA_FLUIDSYNTH_POINTER(name) decltype(&::name) name = nullptr;
    PELKORA_FLUIDSYNTH_FUNCTIONS(PELKORA_FLUIDSYNTH_POINTER)
#undef PELKORA_FLUIDSYNTH_POINTER
    // ALSA's switch for its own error printing, found among FluidSynth's
    // dependencies; null where FluidSynth was built without ALSA.
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler = nullptr;

private:
    explicit FluidSynthLibrary(void* handle) : handle_(handle) {}

    void* handle_;
};

}  // namespace pelkora
