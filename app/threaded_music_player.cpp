/*
 * Runs a MidiPlayer on a worker thread and carries out posted commands in the order they were
 * posted. The first post starts the thread: at once, or after a window is exposed, and at the
 * latest after kLatestStart. Commands posted before the player exists wait in waiting_ under
 * mutex_; after that, each is queued to the player's thread. Destruction first drops the watch,
 * then quits and joins the worker.
 */
#include "app/threaded_music_player.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace pelkora {

class ThreadedMusicPlayer::Worker : public QThread {
public:
    Worker(ThreadedMusicPlayer& owner, std::filesystem::path soundFont)
        : owner_(owner), soundFont_(std::move(soundFont)) {}

protected:
    // Makes the player on this thread, so its queued calls run here; exec serves them until quit,
    // and then gone clears the pointer.
    void run() override {
        MidiPlayer player(soundFont_);
        owner_.ready(player);
        exec();
        owner_.gone();
    }

private:
    ThreadedMusicPlayer& owner_;
    std::filesystem::path soundFont_;
};

// Sees the first expose of any window that is then on the screen, and starts
// the thread after that expose has been painted, or after kLatestStart.
class ThreadedMusicPlayer::FirstWindowWatch : public QObject {
public:
    explicit FirstWindowWatch(ThreadedMusicPlayer& owner) : owner_(owner) {
        latest_.setSingleShot(true);
        // Starts the thread anyway when no window has been exposed by kLatestStart.
        connect(&latest_, &QTimer::timeout, this, [this] { owner_.startThread(); });
        latest_.start(kLatestStart);
        qApp->installEventFilter(this);
    }

    // Watches no more; safe from inside its own handlers.
    void disarm() {
        latest_.stop();
        qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(object);
            if (window != nullptr && window->isExposed()) {
                disarm();
                // Queued, so the thread starts only after this expose has been handled and
                // painted.
                QMetaObject::invokeMethod(
                    this, [this] { owner_.startThread(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    ThreadedMusicPlayer& owner_;
    QTimer latest_;
};

ThreadedMusicPlayer::ThreadedMusicPlayer(std::filesystem::path soundFont)
    : thread_(std::make_unique<Worker>(*this, std::move(soundFont))) {}

ThreadedMusicPlayer::~ThreadedMusicPlayer() {
    watch_.reset();  // before the thread, so that nothing starts it again
    thread_->quit();
    thread_->wait();
}

void ThreadedMusicPlayer::startAfterFirstWindow() {
    const auto onScreen = [](const QWindow* window) { return window->isExposed(); };
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    // Without a GUI application, or with a window already on the screen, there is nothing to wait
    // for.
    if (!gui || std::ranges::any_of(QGuiApplication::topLevelWindows(), onScreen)) {
        startThread();
        return;
    }
    watch_ = std::make_unique<FirstWindowWatch>(*this);
}

void ThreadedMusicPlayer::startThread() {
    if (watch_) watch_->disarm();
    // Starts at most once; a finished thread is never started again.
    if (!thread_->isRunning() && !thread_->isFinished()) thread_->start();
}

void ThreadedMusicPlayer::ready(MidiPlayer& player) {
    // Queued, because trackEnd is emitted on the player's thread and windowThread_ belongs to the
    // constructing thread.
    QObject::connect(
        &player, &MidiPlayer::trackEnd, &windowThread_, [this] { notifyTrackEnd(); }, Qt::QueuedConnection);
    // Under the lock, a racing post either joins waiting_ before the replay or sees player_ set
    // afterwards.
    std::lock_guard lock(mutex_);
    for (const Command& command : waiting_) command(player);
    waiting_.clear();
    player_ = &player;
}

void ThreadedMusicPlayer::gone() {
    std::lock_guard lock(mutex_);
    player_ = nullptr;
}

void ThreadedMusicPlayer::post(Command command) {
    // The first call of any kind arranges the thread's start.
    if (!startAsked_) {
        startAsked_ = true;
        startAfterFirstWindow();
    }
    std::lock_guard lock(mutex_);
    if (player_ == nullptr) {
        waiting_.push_back(std::move(command));
        return;
    }
    MidiPlayer* player = player_;
    // Queued to the player's thread, behind every earlier command.
    QMetaObject::invokeMethod(
        player, [player, command = std::move(command)] { command(*player); }, Qt::QueuedConnection);
}

void ThreadedMusicPlayer::setFile(const std::filesystem::path& path) {
    post([path](MidiPlayer& player) { player.setFile(path); });
}

void ThreadedMusicPlayer::play() {
    post([](MidiPlayer& player) { player.play(); });
}

void ThreadedMusicPlayer::stop() {
    post([](MidiPlayer& player) { player.stop(); });
}

}  // namespace pelkora
