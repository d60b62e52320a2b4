// The MIDI player on a thread of its own. Opening the synthesizer maps its
// libraries and reads the whole soundfont, which takes longer than building the
// windows; here it happens beside the window thread. Calls keep their order,
// and the end of a track still reaches the window thread.
//
// Nothing is opened before the first call, so a start-up that fails its checks
// never opens the synthesizer. Even then the thread waits until the first
// window has been painted on the screen: mapping the libraries beside the
// window thread slows the splash down far more than the music gains by it.
#pragma once

#include <chrono>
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
    // Longest wait for a first window before the thread starts regardless.
    static constexpr std::chrono::milliseconds kLatestStart{1000};

    // The player is made on its own thread after the first call.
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
    class FirstWindowWatch;

    // Runs the command on the player's thread, after every command before it.
    void post(Command command);
    // Starts the thread once a window is on the screen (at the latest after kLatestStart).
    void startAfterFirstWindow();
    void startThread();
    // On the player's thread, once the player is made.
    void ready(MidiPlayer& player);
    // On the player's thread, as the player goes.
    void gone();

    QObject windowThread_;  // receives the end of each track on the window thread
    std::mutex mutex_;
    MidiPlayer* player_ = nullptr;  // set once made; lives on the player's thread
    std::vector<Command> waiting_;  // posted before the player was made
    std::unique_ptr<QThread> thread_;
    bool startAsked_ = false;
    std::unique_ptr<FirstWindowWatch> watch_;  // until the thread starts
};

}  // namespace pelkora
