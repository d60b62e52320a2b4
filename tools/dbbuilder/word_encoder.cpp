/*
 * Encodes a word byte by byte through a table built at compile time from kWordSubstitution's pairs
 * and indexed by shown code. The first byte with no stored code throws, so any result is as long
 * as its input.
 */
#include "tools/dbbuilder/word_encoder.h"

#include <array>
#include <cstdint>

#include "game/word_substitution.h"
#include "tools/dbbuilder/build_error.h"

namespace pelkora::builder {

namespace {

constexpr std::array<std::int16_t, 256> kEncode = [] {
    std::array<std::int16_t, 256> table{};
    table.fill(-1);
    for (const auto& [stored, shown] : kWordSubstitution) table[shown] = stored;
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
