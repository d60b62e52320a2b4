// The main window's handlers as a player drives them, on a recording view:
// what they change themselves, then the rules they call.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {

struct Player {
    GameState& g;
    RecordingGameView& view;
    RecordingPictureView& pictures;

    void clickPortrait(int portrait);
    void pressContinue();
    void pressKey(std::uint8_t letterCode);
    void cancelYes();
    void clickPicture();

    // Presses, once each, the keys of the letters of the word in the cells
    // until the word is solved; returns how many keys it pressed.
    int solveWord();
    // Presses keys whose letters the word does not hold until the game is lost.
    void loseByMisses();
};

}  // namespace pelkora::test
