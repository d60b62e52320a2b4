#include "app/threaded_music_player.h"

#include <fstream>

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "tests/support/game_folder.h"

namespace pelkora::testing {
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

    QTest::qWait(1500);  // longer than the pause after a track that cannot be read
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace pelkora::testing
