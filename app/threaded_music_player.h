// The MIDI player on a thread of its own. Opening the synthesizer reads the
// whole soundfont, which takes longer than building the windows; here it
// happens beside the window thread, so the splash is not held up. The thread
// starts with the first call, so a start-up that fails its checks never opens
// the synthesizer. Calls keep their order, and the end of a track still
// reaches the window thread.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include <QObject>
#include <QThread>

#include "platform/midi_player.h"

namespace pelkora {

class ThreadedMusicPlayer : public MusicPlayer {
public:
    // The player is made on its own thread at the first call.
    explicit ThreadedMusicPlayer(std::filesystem::path soundFont = MidiPlayer::kDefaultSoundFont);
    // Stops the thread; the player goes with it.
    ~ThreadedMusicPlayer() override;
    ThreadedMusicPlayer(const ThreadedMusicPlayer&) = delete;
    ThreadedMusicPlayer& operator=(const ThreadedMusicPlayer&) = delete;

    void setFile(const std::filesystem::path& path) override;
    void play() override;
    void stop() override;

private:
    using Command = std::function<void(MidiPlayer&)>;
    class Worker;

    // Runs the command on the player's thread, after every command before it.
    void Post(Command command);
    // On the player's thread, once the player is made.
    void Ready(MidiPlayer& player);
    // On the player's thread, as the player goes.
    void Gone();

    QObject windowThread_;  // receives the end of each track on the window thread
    std::mutex mutex_;
    MidiPlayer* player_ = nullptr;  // set once made; lives on the player's thread
    std::vector<Command> waiting_;  // posted before the player was made
    std::unique_ptr<QThread> thread_;
};

}  // namespace pelkora
