// The game database pelbase.mdb: opened anew, with the current theme's word
// and working tables and the best-players table, by every operation that
// needs it.
#pragma once

#include "game/game_state.h"

namespace pelkora {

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

// The refill of the current theme's working table as if the draws had emptied
// it, rolled back: throws the StoreError the refill would throw, naming the
// file, the table and what is wrong, and leaves the file as it was.
void TryRefillWorkTable(GameState& g);

}  // namespace pelkora
