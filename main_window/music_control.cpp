#include "main_window/music_control.h"

#include "game/game_files.h"
#include "store/program_files.h"

namespace pelkora {

namespace {

constexpr int kTrackCount = static_cast<int>(kMusicFiles.size());

}  // namespace

MusicControl::MusicControl(GameState& state, GameView& view, MusicPlayer& player)
    : state_(state), view_(view), player_(player) {
    player_.setTrackEndHandler([this] { TrackEnd(); });
}

MusicControl::~MusicControl() { player_.setTrackEndHandler(nullptr); }

void MusicControl::SetTrackFile() {
    player_.setFile(PathInCurrentFolder(kMusicFiles.at(static_cast<std::size_t>(state_.musicTrack - 1))));
}

void MusicControl::StartFirstTrack() {
    SetTrackFile();
    player_.play();
}

void MusicControl::TrackEnd() {
    if (!state_.musicOn) return;
    state_.musicTrack += 1;
    if (state_.musicTrack == kTrackCount + 1) state_.musicTrack = 1;
    SetTrackFile();
    player_.play();
}

// The switch goes off before the player is touched, so that an end notice
// the stop itself may raise starts no track.
void MusicControl::Stop() {
    state_.musicOn = false;
    view_.SetMenuEnabled(MenuItem::finpl, true);
    view_.SetMenuEnabled(MenuItem::rndpl, false);
    player_.stop();
}

void MusicControl::Play() {
    view_.SetMenuEnabled(MenuItem::finpl, false);
    view_.SetMenuEnabled(MenuItem::rndpl, true);
    state_.musicOn = true;
    player_.play();
}

}  // namespace pelkora
