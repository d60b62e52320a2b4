#include "app/threaded_music_player.h"

#include <fstream>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

// No soundfont: the player is silent, and a track it cannot read counts as
// ended after its short pause.
class ThreadedMusicPlayerTest : public ::testing::Test {
protected:
    ThreadedMusicPlayerTest() {
        std::ofstream(folder.file("broken.mid")) << "not a MIDI file";
        player.setTrackEndHandler([this] {
            ++ends;
            onWindowThread = QThread::currentThread() == qApp->thread();
        });
    }

    GameFolder folder;
    ThreadedMusicPlayer player{folder.file("no-soundfont.sf2")};
    int ends = 0;
    bool onWindowThread = false;
};

TEST_F(ThreadedMusicPlayerTest, CallsMadeAtOnceKeepTheirOrderAndTheEndReachesTheWindowThread) {
    player.setFile(folder.file("broken.mid"));
    player.play();

    EXPECT_TRUE(QTest::qWaitFor([this] { return ends > 0; }, 5000));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(onWindowThread);
}

TEST_F(ThreadedMusicPlayerTest, StopRightAfterPlayHoldsTheTrack) {
    player.setFile(folder.file("broken.mid"));
    player.play();
    player.stop();

    // Longer than the wait for a first window plus the pause after a track
    // that cannot be read.
    QTest::qWait(int((ThreadedMusicPlayer::kLatestStart + MidiPlayer::kSkipPause).count()) + 500);
    EXPECT_EQ(ends, 0);
}

// The pause after a track that cannot be read: the end comes this long after
// the player's thread has started. Qt's coarse timers may fire 5 % early.
constexpr int kSkipPauseMs = int(MidiPlayer::kSkipPause.count());
constexpr double kEarliest = 0.95;

TEST_F(ThreadedMusicPlayerTest, TheThreadWaitsForTheFirstWindowOnTheScreenAndNoLonger) {
    QElapsedTimer clock;
    clock.start();
    player.setFile(folder.file("broken.mid"));
    player.play();
    QTest::qWait(300);
    QWidget window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qint64 shown = clock.elapsed();

    ASSERT_TRUE(QTest::qWaitFor([this] { return ends > 0; }, 10000));
    EXPECT_GE(clock.elapsed(), 300 + kEarliest * kSkipPauseMs);
    // Started by the window, not by the longest wait, which would end it
    // about 1.7 s after the window.
    EXPECT_LT(clock.elapsed() - shown, kSkipPauseMs + 500);
}

TEST_F(ThreadedMusicPlayerTest, WithoutAnyWindowTheThreadStartsAfterItsLongestWait) {
    QElapsedTimer clock;
    clock.start();
    player.setFile(folder.file("broken.mid"));
    player.play();

    ASSERT_TRUE(QTest::qWaitFor([this] { return ends > 0; }, 10000));
    EXPECT_GE(clock.elapsed(), kEarliest * double(ThreadedMusicPlayer::kLatestStart.count() + kSkipPauseMs));
}

}  // namespace
}  // namespace pelkora::test
