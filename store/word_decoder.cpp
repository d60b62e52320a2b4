/*
 * Decodes currentWord in place through a 256-entry table built at compile time, in which each byte
 * maps to itself unless kWordSubstitution gives it a shown value.
 */
#include "store/word_decoder.h"

#include <array>
#include <cstdint>

#include "game/word_substitution.h"

namespace pelkora {

namespace {

constexpr std::array<std::uint8_t, 256> kDecode = [] {
    std::array<std::uint8_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = static_cast<std::uint8_t>(code);
    for (const auto& [stored, shown] : kWordSubstitution) table[stored] = shown;
    return table;
}();

}  // namespace

void DecodeWord(GameState& g) {
    // The unsigned cast makes bytes above 127 index entries 128 to 255 instead of a negative
    // position.
    for (char& c : g.currentWord) c = static_cast<char>(kDecode[static_cast<std::uint8_t>(c)]);
}

}  // namespace pelkora
