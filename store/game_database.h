// The game database pelbase.mdb: opened anew, with the current theme's word
// and working tables and the best-players table, by every operation that
// needs it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/game_state.h"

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

// Opens pelbase.mdb in the current folder with the tables named by
// wordTable, workTable and Players; any database still open is dropped
// first. Throws StoreError naming the file and what is wrong, such as a
// table without its fields.
void OpenGameDatabase(GameState& g);

// Closes the database and its three tables.
void CloseGameDatabase(GameState& g) noexcept;

// Closes the database when the operation it is made in ends, however it ends.
class CloseGameDatabaseOnExit {
public:
    explicit CloseGameDatabaseOnExit(GameState& g) : g_(g) {}
    ~CloseGameDatabaseOnExit() { CloseGameDatabase(g_); }
    CloseGameDatabaseOnExit(const CloseGameDatabaseOnExit&) = delete;
    CloseGameDatabaseOnExit& operator=(const CloseGameDatabaseOnExit&) = delete;

private:
    GameState& g_;
};

// Fills the current theme's working table from its word table when, and only
// when, it has no record; in one transaction.
void RefillWorkTable(GameState& g);

}  // namespace pelkora
