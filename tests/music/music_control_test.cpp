#include "main_window/music_control.h"

#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/music/recording_music_player.h"
#include "tests/support/recording_game_view.h"

namespace pelkora {
namespace {

namespace fs = std::filesystem;
using testing::RecordingMusicPlayer;

// A temporary current folder for the test's lifetime.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name)
        : previous_(fs::current_path()), path_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        fs::current_path(path_);
    }
    ~TemporaryFolder() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path previous_;
    fs::path path_;
};

class MusicControlTest : public ::testing::Test {
protected:
    MusicControlTest() {
        // As the main window's load leaves them.
        state.musicOn = true;
        state.musicTrack = 1;
    }

    std::string setFile(int track) const {
        return "setFile(" + (fs::current_path() / ("mus" + std::to_string(track) + ".mid")).string() + ") [on]";
    }
    // Exactly one of the two sound items is enabled: "Стоп" while on.
    void expectMenuShows(bool on) const {
        EXPECT_EQ(view.enabled(MenuItem::rndpl), on);
        EXPECT_EQ(view.enabled(MenuItem::finpl), !on);
    }

    TemporaryFolder folder{"pelkora-music-control"};
    GameState state;
    RecordingGameView view;
    RecordingMusicPlayer player{view, state};
    MusicControl music{state, view, player};
};

TEST_F(MusicControlTest, FirstTrackIsTrackOneOfTheCurrentFolderAndPlays) {
    music.StartFirstTrack();
    EXPECT_EQ(view.log, (std::vector<std::string>{setFile(1), "play [on]"}));
    EXPECT_EQ(state.musicTrack, 1);
    EXPECT_TRUE(player.playing);
    expectMenuShows(true);
}

TEST_F(MusicControlTest, EachTrackEndPlaysTheNextAndFiveIsFollowedByOne) {
    music.StartFirstTrack();
    const std::vector<int> expected = {2, 3, 4, 5, 1, 2};
    for (int track : expected) {
        view.clearLog();
        player.finish();  // through the player's notification, as the window wires it
        EXPECT_EQ(state.musicTrack, track);
        EXPECT_EQ(view.log, (std::vector<std::string>{setFile(track), "play [on]"}));
    }
}

TEST_F(MusicControlTest, StopTurnsTheSwitchOffBeforeTheMenusAndThePlayer) {
    music.StartFirstTrack();
    view.clearLog();
    music.Stop();
    EXPECT_FALSE(state.musicOn);
    EXPECT_EQ(view.log, (std::vector<std::string>{"SetMenuEnabled(finpl,true)", "SetMenuEnabled(rndpl,false)", "stop [off]"}));
    expectMenuShows(false);
    EXPECT_FALSE(player.playing);
}

TEST_F(MusicControlTest, AnEndNoticeRaisedByStopStartsNoTrack) {
    music.StartFirstTrack();
    player.raiseEndOnStop = true;
    view.clearLog();
    music.Stop();
    EXPECT_EQ(state.musicTrack, 1);
    EXPECT_EQ(view.count("setFile"), 0);
    EXPECT_EQ(view.count("play"), 0);
    EXPECT_FALSE(player.playing);
}

TEST_F(MusicControlTest, PlayEnablesStopThenTurnsTheSwitchOnThenPlaysWithoutSettingAFile) {
    music.StartFirstTrack();
    music.Stop();
    view.clearLog();
    music.Play();
    EXPECT_TRUE(state.musicOn);
    EXPECT_EQ(view.log, (std::vector<std::string>{"SetMenuEnabled(finpl,false)", "SetMenuEnabled(rndpl,true)", "play [on]"}));
    expectMenuShows(true);
}

TEST_F(MusicControlTest, TrackEndWhileOffChangesNothingAndPlayThenPlaysThatTrack) {
    music.StartFirstTrack();
    player.finish();
    player.finish();  // track 3 now
    music.Stop();
    const fs::path file = player.file;
    view.clearLog();

    music.TrackEnd();
    EXPECT_EQ(state.musicTrack, 3);
    EXPECT_EQ(player.file, file);
    EXPECT_TRUE(view.log.empty());

    music.Play();
    EXPECT_EQ(player.file, fs::current_path() / "mus3.mid");
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(state.musicTrack, 3);
}

TEST_F(MusicControlTest, StopThenPlayReplaysTheTrackAndTheNextEndMovesOn) {
    music.StartFirstTrack();
    for (int i = 0; i < 4; ++i) player.finish();  // track 5
    music.Stop();
    music.Play();
    EXPECT_EQ(player.file, fs::current_path() / "mus5.mid");
    EXPECT_EQ(state.musicTrack, 5);

    view.clearLog();
    player.finish();
    EXPECT_EQ(state.musicTrack, 1);
    EXPECT_EQ(view.log, (std::vector<std::string>{setFile(1), "play [on]"}));
}

TEST_F(MusicControlTest, TheTrackPathIsTakenFromTheCurrentFolderAtEachUse) {
    music.StartFirstTrack();
    TemporaryFolder elsewhere("pelkora-music-elsewhere");
    player.finish();
    EXPECT_EQ(player.file, elsewhere.path() / "mus2.mid");
}

TEST(MusicControlLifetime, AGoneControlNoLongerHearsThePlayer) {
    GameState state;
    state.musicOn = true;
    state.musicTrack = 1;
    RecordingGameView view;
    RecordingMusicPlayer player{view, state};
    {
        MusicControl music{state, view, player};
        music.StartFirstTrack();
    }
    view.clearLog();
    player.finish();
    EXPECT_EQ(state.musicTrack, 1);
    EXPECT_TRUE(view.log.empty());
}

}  // namespace
}  // namespace pelkora
