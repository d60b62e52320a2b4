// The best-players table as the main window shows it, and the write of a new
// best player's name into it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/settings_tables.h"

namespace pelkora {

// The lines of the best-players panel: the rows of Players for each name
// field in the order of the fields (Intelektual, Krutoy, Student, daun). Each
// reads "<name> - <score>"; a field without a value adds nothing.
using BestPlayersLines = std::array<std::string, kBestPlayersLineCount>;

// Opens the game database anew and reads the lines from Players. The
// database stays open until the next operation opens it again.
BestPlayersLines ReadBestPlayers(GameState& g);

// The row, difficulty column and score that a records check found: what the
// name entry writes when the name is confirmed, whatever happened since.
struct PendingNameEntry {
    int row = 0;          // 1..kPlayersRows, row 1 the best
    int scoreColumn = 0;  // the score field's position; the name field is kNameToScore before
    int score = 0;
    bool operator==(const PendingNameEntry&) const = default;
};

// What every key typed into the name box does first: opens the game database
// anew, Players on its first row.
void OpenPlayersForNameKey(GameState& g);

// Writes the name and score into the entry's row of the open Players table;
// the row's six other fields and the other rows keep their values.
void WriteBestPlayer(GameState& g, const PendingNameEntry& entry, std::string_view name);

// The name entry's write tried in every row and column of Players, with the
// longest name and the largest score, read back and rolled back, so that a
// table the entry could not write is found before a game ends in it. Throws
// StoreError naming the file, the table and what is wrong, as its readers do
// and where the write fails or keeps the score as anything but a whole
// number; the file is left as it was.
void TryWriteBestPlayers(GameState& g);

}  // namespace pelkora
