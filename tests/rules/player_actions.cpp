#include "tests/rules/player_actions.h"

#include <set>
#include <stdexcept>

#include "platform/cp1251.h"
#include "rules/game_end.h"
#include "rules/level_stages.h"
#include "rules/word_play.h"

namespace pelkora::test {

namespace {
constexpr std::uint8_t kA = 192;       // "А"
constexpr std::uint8_t kShortI = 201;  // "Й", which has no key
}  // namespace

int KeyOf(std::uint8_t letterCode) {
    if (letterCode < kA || letterCode == kShortI) throw std::invalid_argument("no key for this letter");
    return letterCode < kShortI ? letterCode - kA : letterCode - kA - 1;
}

std::uint8_t LetterOfKey(int key) { return static_cast<std::uint8_t>(key <= 8 ? kA + key : kA + 1 + key); }

void Player::ClickPortrait(int portrait) {
    view.SetSettingsMenusEnabled(false);
    g.level = portrait;
    for (int i = 0; i < kPortraitCount; ++i) view.SetPortraitRaised(i, false);
    view.SetPortraitRaised(g.level, true);
    view.SetCancelEnabled(true);
    view.SetContinueEnabled(true);
    view.SetMessage(std::string("Уровень "_cp) + std::to_string(g.level) + std::string(". Продолжить?"_cp), 24);
}

void Player::DoubleClickPortrait(int portrait) {
    ClickPortrait(portrait);
    g.stage = Playing;
    RunRoundStage(g, view, pictures);
    view.SetKeysEnabled(true);
}

void Player::PressContinue() {
    view.SetKeysEnabled(true);
    g.stage += 1;
    RunRoundStage(g, view, pictures);
}

void Player::PressKey(std::uint8_t letterCode) {
    const int key = KeyOf(letterCode);
    if (!view.keyEnabled[key]) throw std::logic_error("pressed a disabled key");
    g.letterCode = letterCode;
    view.DisableKey(key);
    GuessLetter(g, view);
}

void Player::CancelYes() {
    view.SetPortraitsEnabled(false);
    view.SetContinueEnabled(false);
    EndGame(g, view);
}

void Player::ClickPicture() {
    view.SetWindowMinimised(false);
    view.SetWindowEnabled(true);
}

int Player::SolveWord() {
    std::set<std::uint8_t> pressed;
    int presses = 0;
    for (int cell = 0; cell < kCellCount && !view.continueEnabled; ++cell) {
        const std::string text = view.CellText(cell);
        if (text.size() != 1 || view.cells[cell].faceUp) continue;
        auto letter = static_cast<std::uint8_t>(text[0]);
        if (letter == kShortI) letter = kShortI - 1;
        if (!pressed.insert(letter).second) continue;
        PressKey(letter);
        ++presses;
    }
    if (!view.continueEnabled) throw std::logic_error("the word was not solved");
    return presses;
}

void Player::LoseByMisses() {
    const std::string word = view.laidOutWord();
    for (int key = 0; key < kKeyCount && g.stage != Choosing; ++key) {
        const auto letter = LetterOfKey(key);
        if (word.find(static_cast<char>(letter)) != std::string::npos) continue;
        if (letter == kShortI - 1 && word.find(static_cast<char>(kShortI)) != std::string::npos) continue;
        PressKey(letter);
    }
    if (g.stage != Choosing) throw std::logic_error("the game was not lost");
}

void Player::PlayLevel(int portrait) {
    ClickPortrait(portrait);
    PressContinue();
    for (;;) {
        SolveWord();
        PressContinue();
        if (g.stage == LevelDone) break;
    }
    ClickPicture();
    PressContinue();
}

}  // namespace pelkora::test
