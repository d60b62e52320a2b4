// Stand-ins that record instead of blocking or sounding: the critical message
// box and the music player.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "app/critical_message.h"
#include "platform/midi_player.h"
#include "tests/support/game_folder.h"

namespace pelkora::testing {

class RecordingMessage : public CriticalMessage {
public:
    void Show(const QString& text) override { texts.push_back(text); }
    std::vector<QString> texts;
};

class RecordingPlayer : public MusicPlayer {
public:
    void setFile(const std::filesystem::path& path) override {
        files.push_back(path);
        record("setFile " + path.filename().string());
    }
    void play() override { record("play"); }
    void stop() override { record("stop"); }

    void endTrack() { notifyTrackEnd(); }

    void record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }

    std::vector<std::string> calls;
    std::vector<std::filesystem::path> files;
    std::function<void(const std::string&)> onCall;
};

// A recording player never opens the tracks, so empty ones do where the
// build has made none.
inline void AddMissingTracks(const GameFolder& folder) {
    for (int n = 1; n <= 5; ++n) {
        const auto track = folder.file("mus" + std::to_string(n) + ".mid");
        if (!std::filesystem::exists(track)) std::ofstream(track).put('\0');
    }
}

}  // namespace pelkora::testing
