// The tables and fields of the game database pelbase.mdb: what the store reads
// and writes, and what the database builder makes. Both read them from here,
// so the builder never needs the store.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pelkora {

inline constexpr std::string_view kPlayersTable = "Players";
// The one field of a word or working table that the game reads and writes.
inline constexpr std::string_view kWordField = "Name";

// The fields of a Players row, in their fixed order: the name fields, then
// the score fields in the same order of difficulties. They stand first in the
// table, whatever the case of their letters; further fields may follow.
inline constexpr std::array<std::string_view, 8> kPlayersFields{"Intelektual",    "Krutoy",    "Student",    "daun",
                                                                "IntelektualBon", "KrutoyBon", "StudentBon", "DaunBon"};
// A score field stands this many places after its name field.
inline constexpr int kNameToScore = 4;
static_assert(kPlayersFields.size() == 2 * kNameToScore);
// Players always holds this many rows, the best first.
inline constexpr int kPlayersRows = 3;
// A name field holds at most this many characters.
inline constexpr std::size_t kPlayersNameLength = 20;

}  // namespace pelkora
