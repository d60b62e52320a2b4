#include "app/threaded_music_player.h"

#include <utility>

namespace pelkora {

class ThreadedMusicPlayer::Worker : public QThread {
public:
    Worker(ThreadedMusicPlayer& owner, std::filesystem::path soundFont)
        : owner_(owner), soundFont_(std::move(soundFont)) {}

protected:
    void run() override {
        MidiPlayer player(soundFont_);
        owner_.Ready(player);
        exec();
        owner_.Gone();
    }

private:
    ThreadedMusicPlayer& owner_;
    std::filesystem::path soundFont_;
};

ThreadedMusicPlayer::ThreadedMusicPlayer(std::filesystem::path soundFont)
    : thread_(std::make_unique<Worker>(*this, std::move(soundFont))) {}

ThreadedMusicPlayer::~ThreadedMusicPlayer() {
    thread_->quit();
    thread_->wait();
}

void ThreadedMusicPlayer::Ready(MidiPlayer& player) {
    QObject::connect(&player, &MidiPlayer::trackEnd, &windowThread_, [this] { notifyTrackEnd(); },
                     Qt::QueuedConnection);
    std::lock_guard lock(mutex_);
    for (const Command& command : waiting_) command(player);
    waiting_.clear();
    player_ = &player;
}

void ThreadedMusicPlayer::Gone() {
    std::lock_guard lock(mutex_);
    player_ = nullptr;
}

void ThreadedMusicPlayer::Post(Command command) {
    if (!thread_->isRunning() && !thread_->isFinished()) thread_->start();
    std::lock_guard lock(mutex_);
    if (player_ == nullptr) {
        waiting_.push_back(std::move(command));
        return;
    }
    MidiPlayer* player = player_;
    QMetaObject::invokeMethod(player, [player, command = std::move(command)] { command(*player); },
                              Qt::QueuedConnection);
}

void ThreadedMusicPlayer::setFile(const std::filesystem::path& path) {
    Post([path](MidiPlayer& player) { player.setFile(path); });
}

void ThreadedMusicPlayer::play() {
    Post([](MidiPlayer& player) { player.play(); });
}

void ThreadedMusicPlayer::stop() {
    Post([](MidiPlayer& player) { player.stop(); });
}

}  // namespace pelkora
