// The background music: five tracks played in turn, stopped and started again
// from the sound menu. Owns the switch and track number of the game state.
#pragma once

#include "game/game_state.h"
#include "game/game_view.h"
#include "platform/midi_player.h"

namespace pelkora {

class MusicControl {
public:
    // Takes the player's end-of-track notification for itself until destroyed.
    MusicControl(GameState& state, GameView& view, MusicPlayer& player);
    ~MusicControl();
    MusicControl(const MusicControl&) = delete;
    MusicControl& operator=(const MusicControl&) = delete;

    // Start-up: the track of musicTrack from its beginning; musicOn is not tested.
    void StartFirstTrack();
    // The player's notification: on, the next track (5 is followed by 1); off, nothing.
    void TrackEnd();
    // "Стоп".
    void Stop();
    // "Включить": the track that is set plays again.
    void Play();

private:
    void SetTrackFile();

    GameState& state_;
    GameView& view_;
    MusicPlayer& player_;
};

}  // namespace pelkora
