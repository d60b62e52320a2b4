// The substitution that hides the words in the database: stored code ->
// display code. The game only decodes with it; the database builder encodes
// with its inverse, so the two can never disagree.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace pelkora {

// The capitals А..Я and the hyphen are the shown codes; every other code
// stands for itself.
inline constexpr std::pair<std::uint8_t, std::uint8_t> kWordSubstitution[] = {
    {0xB8, 0xD9}, {0xE0, 0xDA}, {0xE1, 0xD8}, {0xE2, 0xC6}, {0xE3, 0x2D}, {0xE4, 0xD3}, {0xE5, 0xD1},
    {0xE6, 0xC5}, {0xE7, 0xC0}, {0xE8, 0xCE}, {0xE9, 0xD6}, {0xEA, 0xDB}, {0xEB, 0xCD}, {0xEC, 0xC8},
    {0xED, 0xCA}, {0xEE, 0xDF}, {0xEF, 0xD4}, {0xF0, 0xC3}, {0xF1, 0xD2}, {0xF2, 0xC7}, {0xF3, 0xCC},
    {0xF4, 0xC4}, {0xF5, 0xC1}, {0xF6, 0xD7}, {0xF7, 0xC9}, {0xF8, 0xDD}, {0xF9, 0xDC}, {0xFA, 0xD0},
    {0xFB, 0xC2}, {0xFC, 0xCB}, {0xFD, 0xDE}, {0xFE, 0xD5}, {0xFF, 0xCF},
};

constexpr bool isShownWordCode(std::uint8_t code) { return (code >= 0xC0 && code <= 0xDF) || code == 0x2D; }

// Each shown code once, each from a stored code of its own that is not itself
// a shown code and that Windows-1251 maps to a character surviving UTF-8.
constexpr bool wordSubstitutionIsSound() {
    std::array<bool, 256> storedUsed{};
    std::array<bool, 256> shownUsed{};
    for (const auto& [stored, shown] : kWordSubstitution) {
        if (!isShownWordCode(shown) || isShownWordCode(stored) || storedUsed[stored] || shownUsed[shown]) return false;
        if (stored < 0x20 || stored == 0x7F || stored == 0x98) return false;
        storedUsed[stored] = shownUsed[shown] = true;
    }
    return true;
}
static_assert(std::size(kWordSubstitution) == 33 && wordSubstitutionIsSound(),
              "every capital and the hyphen needs its own stored code, outside the shown ones");

}  // namespace pelkora
