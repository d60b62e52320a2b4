/*
 * Drives the game's handler functions the way a player's clicks would, on recording views, so
 * tests can play whole rounds through them. pressKey is the only path to PressLetterKey here: it
 * looks up the key, refuses a missing or disabled one, disables it, then passes it on. solveWord
 * and loseByMisses build on pressKey, reading the word back from the view's cells, and stop once
 * Continue is enabled or the stage is back at Choosing.
 */
#include "tests/rules/player_actions.h"

#include <set>
#include <stdexcept>

#include "platform/cp1251.h"
#include "rules/player_input.h"

namespace pelkora::test {

void Player::clickPortrait(int portrait) { SelectLevel(g, view, portrait); }

void Player::pressContinue() { ContinueRound(g, view, pictures); }

void Player::pressKey(std::uint8_t letterCode) {
    const int key = keyOfCode(letterCode);
    // A letter with no key gives a negative index; a disabled key throws, which catches a test
    // pressing the same key twice.
    if (key < 0) throw std::invalid_argument("no key for this letter");
    if (!view.keyEnabled[key]) throw std::logic_error("pressed a disabled key");
    view.disableKey(key);
    PressLetterKey(g, view, key);
}

void Player::cancelYes() { EndGameConfirmed(g, view); }

void Player::clickPicture() {
    view.SetWindowMinimised(false);
    view.SetWindowEnabled(true);
}

int Player::solveWord() {
    std::set<std::uint8_t> pressed;
    int presses = 0;
    for (int cell = 0; cell < kCellCount && !view.continueEnabled; ++cell) {
        const std::string text = view.CellText(cell);
        // Cells holding more than one character, or already face up such as hyphens, need no
        // press.
        if (text.size() != 1 || view.cells[cell].faceUp) continue;
        auto letter = static_cast<std::uint8_t>(text[0]);
        // Cells holding kLetterShortI are pressed as kLetterI, and the set then stops that key
        // being pressed a second time.
        if (letter == kLetterShortI) letter = kLetterI;
        if (!pressed.insert(letter).second) continue;
        pressKey(letter);
        ++presses;
    }
    if (!view.continueEnabled) throw std::logic_error("the word was not solved");
    return presses;
}

void Player::loseByMisses() {
    const std::string word = view.laidOutWord();
    for (int key = 0; key < kKeyCount && g.stage != Choosing; ++key) {
        const auto letter = keyCode(key);
        if (word.find(static_cast<char>(letter)) != std::string::npos) continue;
        // The kLetterI key is a hit when the word holds kLetterShortI, matching solveWord's
        // mapping, so it is skipped too.
        if (letter == kLetterI && word.find(static_cast<char>(kLetterShortI)) != std::string::npos) continue;
        pressKey(letter);
    }
    if (g.stage != Choosing) throw std::logic_error("the game was not lost");
}

}  // namespace pelkora::test
