#include "store/word_decoder.h"

#include <array>
#include <cstdint>
#include <utility>

namespace pelkora {

namespace {

// Stored code -> display code. The capitals and the hyphen are not in it and
// stand for themselves, as does every other code it does not hold.
constexpr std::pair<std::uint8_t, std::uint8_t> kSubstitution[] = {
    {0xB8, 0xD9}, {0xE0, 0xDA}, {0xE1, 0xD8}, {0xE2, 0xC6}, {0xE3, 0x2D}, {0xE4, 0xD3}, {0xE5, 0xD1},
    {0xE6, 0xC5}, {0xE7, 0xC0}, {0xE8, 0xCE}, {0xE9, 0xD6}, {0xEA, 0xDB}, {0xEB, 0xCD}, {0xEC, 0xC8},
    {0xED, 0xCA}, {0xEE, 0xDF}, {0xEF, 0xD4}, {0xF0, 0xC3}, {0xF1, 0xD2}, {0xF2, 0xC7}, {0xF3, 0xCC},
    {0xF4, 0xC4}, {0xF5, 0xC1}, {0xF6, 0xD7}, {0xF7, 0xC9}, {0xF8, 0xDD}, {0xF9, 0xDC}, {0xFA, 0xD0},
    {0xFB, 0xC2}, {0xFC, 0xCB}, {0xFD, 0xDE}, {0xFE, 0xD5}, {0xFF, 0xCF},
};

constexpr std::array<std::uint8_t, 256> kDecode = [] {
    std::array<std::uint8_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = static_cast<std::uint8_t>(code);
    for (const auto& [stored, shown] : kSubstitution) table[stored] = shown;
    return table;
}();

}  // namespace

void DecodeWord(GameState& g) {
    const std::size_t length = g.currentWord.size();
    std::string shown;
    shown.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        shown += static_cast<char>(kDecode[static_cast<std::uint8_t>(g.currentWord[i])]);
    g.currentWord = std::move(shown);
}

}  // namespace pelkora
