// The main window's handlers as a player drives them, on a recording view:
// what they change themselves, then the rules they call.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {

// The key index of a letter code: "А".."И" are keys 0..8, "К".."Я" keys 9..30.
int KeyOf(std::uint8_t letterCode);
// The letter code of key index i.
std::uint8_t LetterOfKey(int key);

struct Player {
    GameState& g;
    RecordingGameView& view;
    RecordingPictureView& pictures;

    void ClickPortrait(int portrait);
    void DoubleClickPortrait(int portrait);  // the click, then the double click
    void PressContinue();
    void PressKey(std::uint8_t letterCode);
    void CancelYes();
    void ClickPicture();

    // Presses, once each, the keys of the letters of the word in the cells
    // until the word is solved; returns how many keys it pressed.
    int SolveWord();
    // Presses keys whose letters the word does not hold until the game is lost.
    void LoseByMisses();
    // From the gallery: selects the level, plays all its words, closes the
    // picture and returns to the gallery.
    void PlayLevel(int portrait);
};

}  // namespace pelkora::test
