// The game database pelbase.mdb: opened anew, with the current theme's word
// and working tables and the best-players table, by every operation that
// needs it.
#pragma once

#include <array>
#include <string_view>

#include "rules/game_state.h"

namespace pelkora {

// The fields of a Players row, in their fixed order.
inline constexpr std::array<std::string_view, 8> kPlayersFields{
    "Intelektual", "Krutoy", "Student", "daun", "IntelektualBon", "KrutoyBon", "StudentBon", "DaunBon"};

// Opens pelbase.mdb in the current folder with the tables named by
// wordTable, workTable and Players; any database still open is dropped
// first. Throws StoreError naming the file and what is wrong.
void OpenGameDatabase(GameState& g);

// Closes the database and its three tables.
void CloseGameDatabase(GameState& g);

// Fills the current theme's working table from its word table when, and only
// when, it has no record; in one transaction.
void RefillWorkTable(GameState& g);

}  // namespace pelkora
