/*
 * Drives MusicControl with a recording view and a recording player, and checks the order of its
 * calls, the track number in GameState and the menu items it enables. logCalls makes every player
 * call enter the view's log tagged with the music switch at that moment. A single log therefore
 * shows menu and player calls in order, along with the switch state. Track files are mus1.mid to
 * mus5.mid in the current folder, which a GameFolder makes current.
 */
#include "main_window/music_control.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_folder.h"
#include "tests/support/recording_game_view.h"
#include "tests/support/recording_music_player.h"

namespace pelkora::test {
namespace {

namespace fs = std::filesystem;
using test::GameFolder;
using test::RecordingMusicPlayer;

// The player's calls go into the view's log, each with the music switch at
// the moment of the call.
void logCalls(RecordingMusicPlayer& player, RecordingGameView& view, const GameState& state) {
    // view and state are held by reference, so both must outlive the player's callback, as they do
    // in the fixture and in the lifetime test.
    player.onCall = [&view, &state](const std::string& call) {
        view.record(call + (state.musicOn ? " [on]" : " [off]"));
    };
}

class MusicControlTest : public ::testing::Test {
protected:
    MusicControlTest() {
        // As the main window's load leaves them.
        state.musicOn = true;
        state.musicTrack = 1;
        logCalls(player, view, state);
    }

    std::string setFile(int track) const {
        // Built from the current folder at each call: for track 3 in /w it gives
        // setFile(/w/mus3.mid) [on].
        return "setFile(" + (fs::current_path() / ("mus" + std::to_string(track) + ".mid")).string() + ") [on]";
    }
    // Exactly one of the two sound items is enabled: "Стоп" while on.
    void expectMenuShows(bool on) const {
        EXPECT_EQ(view.enabled(MenuItem::rndpl), on);
        EXPECT_EQ(view.enabled(MenuItem::finpl), !on);
    }

    // Declared first, so it exists before and outlasts every member below.
    GameFolder folder;
    GameState state;
    RecordingGameView view;
    RecordingMusicPlayer player;
    // Declared last, so it is built after and destroyed before the state, view and player it
    // refers to.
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
    // Starting from track 1, six ends walk through 2 to 5, wrap to 1, then reach 2.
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
    // stop is logged as [off], so the switch was already off when the player was told to stop.
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"SetMenuEnabled(finpl,true)", "SetMenuEnabled(rndpl,false)", "stop [off]"}));
    expectMenuShows(false);
    EXPECT_FALSE(player.playing);
}

TEST_F(MusicControlTest, AnEndNoticeRaisedByStopStartsNoTrack) {
    music.StartFirstTrack();
    // Makes the recording player report an end during stop; since the switch is off by then, the
    // control must stay on track 1.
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
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"SetMenuEnabled(finpl,false)", "SetMenuEnabled(rndpl,true)", "play [on]"}));
    expectMenuShows(true);
}

TEST_F(MusicControlTest, TrackEndWhileOffChangesNothingAndPlayThenPlaysThatTrack) {
    music.StartFirstTrack();
    player.finish();
    player.finish();  // track 3 now
    music.Stop();
    const fs::path file = player.file();
    view.clearLog();

    // An end notice while off neither advances the track nor touches the player or the menus.
    music.TrackEnd();
    EXPECT_EQ(state.musicTrack, 3);
    EXPECT_EQ(player.file(), file);
    EXPECT_TRUE(view.log.empty());

    // Play then plays mus3.mid, the track that was current when the switch went off.
    music.Play();
    EXPECT_EQ(player.file(), fs::current_path() / "mus3.mid");
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(state.musicTrack, 3);
}

TEST_F(MusicControlTest, StopThenPlayReplaysTheTrackAndTheNextEndMovesOn) {
    music.StartFirstTrack();
    for (int i = 0; i < 4; ++i) player.finish();  // track 5
    music.Stop();
    music.Play();
    EXPECT_EQ(player.file(), fs::current_path() / "mus5.mid");
    EXPECT_EQ(state.musicTrack, 5);

    view.clearLog();
    // After the replay, the next end wraps from 5 to 1 and sets that file.
    player.finish();
    EXPECT_EQ(state.musicTrack, 1);
    EXPECT_EQ(view.log, (std::vector<std::string>{setFile(1), "play [on]"}));
}

TEST_F(MusicControlTest, TheTrackPathIsTakenFromTheCurrentFolderAtEachUse) {
    music.StartFirstTrack();
    // A second GameFolder makes its own path current, and the next track's path follows it.
    GameFolder elsewhere;
    player.finish();
    EXPECT_EQ(player.file(), elsewhere.path() / "mus2.mid");
}

TEST(MusicControlLifetime, AGoneControlNoLongerHearsThePlayer) {
    GameState state;
    state.musicOn = true;
    state.musicTrack = 1;
    RecordingGameView view;
    RecordingMusicPlayer player;
    logCalls(player, view, state);
    {
        MusicControl music{state, view, player};
        music.StartFirstTrack();
    }
    view.clearLog();
    // The control was destroyed with its block, so this end reaches nobody: no log entry and the
    // track stays 1.
    player.finish();
    EXPECT_EQ(state.musicTrack, 1);
    EXPECT_TRUE(view.log.empty());
}

}  // namespace
}  // namespace pelkora::test
