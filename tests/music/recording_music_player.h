// A MusicPlayer for tests of the music control: it writes each call into the
// recording view's log, so that orders across the menu and the player show,
// together with the music switch at the moment of the call.
#pragma once

#include <filesystem>
#include <string>

#include "platform/midi_player.h"
#include "rules/game_state.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::testing {

class RecordingMusicPlayer : public MusicPlayer {
public:
    RecordingMusicPlayer(RecordingGameView& log, const GameState& state) : log_(log), state_(state) {}

    void setFile(const std::filesystem::path& path) override {
        file = path;
        record("setFile(" + path.string() + ")");
    }
    void play() override {
        playing = !file.empty();
        record("play");
    }
    void stop() override {
        playing = false;
        record("stop");
        // Some players report the end of the track they are stopped in.
        if (raiseEndOnStop) notifyTrackEnd();
    }

    // The track has played to its end.
    void finish() {
        playing = false;
        notifyTrackEnd();
    }

    std::filesystem::path file;
    bool playing = false;
    bool raiseEndOnStop = false;

private:
    void record(const std::string& call) { log_.record(call + (state_.musicOn ? " [on]" : " [off]")); }

    RecordingGameView& log_;
    const GameState& state_;
};

}  // namespace pelkora::testing
