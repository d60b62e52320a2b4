// The player on the Qt event loop: the silent mode everywhere, and the sound
// mode where this machine has a sound device.
#include "platform/midi_player.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "tests/support/game_folder.h"
#include "tools/music/score.h"
#include "tools/music/smf_writer.h"

namespace pelkora::test {
namespace {

namespace fs = std::filesystem;

// Everything written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file_);
    }
    std::string text() {
        restore();
        std::string result;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) result += char(c);
        return result;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

class MidiPlayerTest : public ::testing::Test {
protected:
    MidiPlayerTest() {
        // One quarter note at 300 a minute: 200 ms.
        write("short.mid", music::writeStandardMidi(music::parseScore(
                               "tempo 300\nmeter 1/4\nvoice tune program 0\npart a\ntune: c5/4\nend\nplay a\n")));
        write("garbage.mid", "this is not music");
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    fs::path file(const std::string& name) const { return folder_.file(name); }

    // The silent mode, as on a machine without the soundfont.
    std::unique_ptr<MidiPlayer> silentPlayer() {
        StderrCapture capture;
        auto player = std::make_unique<MidiPlayer>(file("no-such-soundfont.sf2"));
        startupMessage = capture.text();
        return player;
    }

    std::string startupMessage;

private:
    test::GameFolder folder_;
};

TEST_F(MidiPlayerTest, WithoutTheSoundFontItIsSilentAndSaysWhyInOneLine) {
    auto player = silentPlayer();
    EXPECT_FALSE(player->hasSound());
    EXPECT_EQ(lineCount(startupMessage), 1) << startupMessage;
    EXPECT_NE(startupMessage.find("no-such-soundfont.sf2"), std::string::npos) << startupMessage;
}

TEST_F(MidiPlayerTest, SilentTrackEndsOnTheWindowThreadAfterItsOwnLength) {
    auto player = silentPlayer();
    QThread* handlerThread = nullptr;
    int handled = 0;
    player->setTrackEndHandler([&] {
        handlerThread = QThread::currentThread();
        ++handled;
    });
    QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
    player->setFile(file("short.mid"));
    QElapsedTimer clock;
    clock.start();
    player->play();
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_EQ(handlerThread, QCoreApplication::instance()->thread());
    QTest::qWait(400);
    EXPECT_EQ(ends.count(), 1);  // once for the track, not again
    EXPECT_EQ(handled, 1);
}

TEST_F(MidiPlayerTest, AnEmptyTrackStillTakesAPollIntervalInTheSilentMode) {
    // A track that ends at tick 0: a folder of them must not spin.
    using namespace std::string_literals;
    write("empty.mid", "MThd\0\0\0\x06\0\0\0\x01\0\x60"s + "MTrk\0\0\0\x04\0\xFF\x2F\0"s);
    auto player = silentPlayer();
    QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
    player->setFile(file("empty.mid"));
    QElapsedTimer clock;
    clock.start();
    player->play();
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_GE(clock.elapsed(), 95);  // 100 ms, less the 5 % a coarse timer may fire early
}

TEST_F(MidiPlayerTest, StopBeforeTheEndMeansNoTrackEnd) {
    auto player = silentPlayer();
    QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
    player->setFile(file("short.mid"));
    player->play();
    QTest::qWait(50);
    player->stop();
    QTest::qWait(500);
    EXPECT_EQ(ends.count(), 0);
}

TEST_F(MidiPlayerTest, PlayAfterStopStartsTheTrackAgainFromItsBeginning) {
    auto player = silentPlayer();
    QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
    player->setFile(file("short.mid"));
    player->play();
    QTest::qWait(150);
    player->stop();
    QElapsedTimer clock;
    clock.start();
    player->play();
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_GE(clock.elapsed(), 190);  // the whole track, not the 50 ms that were left
}

TEST_F(MidiPlayerTest, PlayWithoutAFileDoesNothing) {
    auto player = silentPlayer();
    QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
    StderrCapture capture;
    player->play();
    QTest::qWait(300);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(capture.text(), "");
}

TEST_F(MidiPlayerTest, ATrackThatCannotBePlayedIsReportedOnceAndSkipped) {
    for (const char* name : {"missing.mid", "garbage.mid"}) {
        SCOPED_TRACE(name);
        auto player = silentPlayer();
        QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
        StderrCapture capture;
        player->setFile(file(name));
        player->play();
        ASSERT_TRUE(ends.wait(5000));
        player->play();  // the same file again: skipped without another line
        ASSERT_TRUE(ends.wait(5000));
        const std::string text = capture.text();
        EXPECT_EQ(lineCount(text), 1) << text;
        EXPECT_NE(text.find(file(name).string()), std::string::npos) << text;
    }
}

TEST_F(MidiPlayerTest, StopCancelsTheSkipOfABrokenTrack) {
    auto player = silentPlayer();
    QSignalSpy ends(player.get(), &MidiPlayer::trackEnd);
    StderrCapture capture;
    player->setFile(file("garbage.mid"));
    player->play();
    player->stop();
    QTest::qWait(1500);
    EXPECT_EQ(ends.count(), 0);
}

// Needs a sound device and the soundfont; skipped where there are none. With
// sound the player also lets the last notes fade before the track counts as
// ended, hence the long waits.
TEST_F(MidiPlayerTest, WithSoundTheTrackPlaysToItsEndAndStopHoldsIt) {
    StderrCapture capture;
    MidiPlayer player;
    capture.text();
    if (!player.hasSound()) GTEST_SKIP() << "no sound device here";
    QSignalSpy ends(&player, &MidiPlayer::trackEnd);
    player.setFile(file("short.mid"));
    QElapsedTimer clock;
    clock.start();
    player.play();
    ASSERT_TRUE(ends.wait(30000));
    EXPECT_GE(clock.elapsed(), 150);

    player.play();
    QTest::qWait(50);
    player.stop();
    QTest::qWait(1000);
    EXPECT_EQ(ends.count(), 1);
    player.play();
    ASSERT_TRUE(ends.wait(30000));
}

}  // namespace
}  // namespace pelkora::test
