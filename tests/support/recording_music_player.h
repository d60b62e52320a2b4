// A MusicPlayer that sounds nothing and records each call; onCall lets a test
// write the calls into a log of its own, so that orders across the windows,
// the menus and the player show.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/midi_player.h"

namespace pelkora::test {

class RecordingMusicPlayer : public MusicPlayer {
public:
    void setFile(const std::filesystem::path& path) override {
        files.push_back(path);
        record("setFile(" + path.string() + ")");
    }
    void play() override {
        playing = !file().empty();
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

    // The track set last, empty before the first.
    std::filesystem::path file() const { return files.empty() ? std::filesystem::path() : files.back(); }

    std::vector<std::string> calls;
    std::vector<std::filesystem::path> files;  // every track set, in order
    bool playing = false;
    bool raiseEndOnStop = false;
    std::function<void(const std::string&)> onCall;

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

}  // namespace pelkora::test
