#include "tools/dbbuilder/word_encoder.h"

#include <array>
#include <cstdint>
#include <utility>

#include "tools/dbbuilder/build_error.h"

namespace pelkora::builder {

namespace {

// Display code -> stored code: each capital А..Я and the hyphen to a code
// that Windows-1251 maps to a character of its own, that survives UTF-8 in
// the database, and that is neither a capital nor the hyphen.
constexpr std::pair<std::uint8_t, std::uint8_t> kEncoding[] = {
    {0xC0, 0xE7}, {0xC1, 0xF5}, {0xC2, 0xFB}, {0xC3, 0xF0}, {0xC4, 0xF4}, {0xC5, 0xE6}, {0xC6, 0xE2},
    {0xC7, 0xF2}, {0xC8, 0xEC}, {0xC9, 0xF7}, {0xCA, 0xED}, {0xCB, 0xFC}, {0xCC, 0xF3}, {0xCD, 0xEB},
    {0xCE, 0xE8}, {0xCF, 0xFF}, {0xD0, 0xFA}, {0xD1, 0xE5}, {0xD2, 0xF1}, {0xD3, 0xE4}, {0xD4, 0xEF},
    {0xD5, 0xFE}, {0xD6, 0xE9}, {0xD7, 0xF6}, {0xD8, 0xE1}, {0xD9, 0xB8}, {0xDA, 0xE0}, {0xDB, 0xEA},
    {0xDC, 0xF9}, {0xDD, 0xF8}, {0xDE, 0xFD}, {0xDF, 0xEE}, {0x2D, 0xE3},
};

constexpr bool isShownCode(std::uint8_t code) { return (code >= 0xC0 && code <= 0xDF) || code == 0x2D; }

constexpr bool encodingIsSound() {
    std::array<bool, 256> storedUsed{};
    std::array<bool, 256> shownUsed{};
    for (const auto& [shown, stored] : kEncoding) {
        if (!isShownCode(shown) || isShownCode(stored) || storedUsed[stored] || shownUsed[shown]) return false;
        if (stored < 0x20 || stored == 0x7F || stored == 0x98) return false;
        storedUsed[stored] = shownUsed[shown] = true;
    }
    return true;
}
static_assert(std::size(kEncoding) == 33 && encodingIsSound(),
              "every capital and the hyphen needs its own stored code, outside the shown ones");

constexpr std::array<std::int16_t, 256> kEncode = [] {
    std::array<std::int16_t, 256> table{};
    table.fill(-1);
    for (const auto& [shown, stored] : kEncoding) table[shown] = stored;
    return table;
}();

}  // namespace

std::string encodeWord(std::string_view display) {
    std::string stored;
    stored.reserve(display.size());
    for (char c : display) {
        const auto code = kEncode[static_cast<std::uint8_t>(c)];
        if (code < 0) throw BuildError("a word holds a character that has no stored code");
        stored += static_cast<char>(code);
    }
    return stored;
}

}  // namespace pelkora::builder
