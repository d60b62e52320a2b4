/*
 * Reads and writes the best-players table through the Players recordset opened by
 * OpenCheckedPlayers, whose layout check lets fields be reached by position: the name fields
 * first, each score field kNameToScore further on. ReadBestPlayers builds the panel's lines,
 * OpenPlayersForNameKey and WriteBestPlayer serve the name entry, and TryWriteBestPlayers
 * rehearses every write inside a transaction that is rolled back.
 */
#include "store/best_players.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/database_layout.h"
#include "platform/cp1251.h"
#include "platform/sqlite_failure.h"
#include "store/game_database.h"
#include "store/players_check.h"

namespace pelkora {

namespace {

constexpr int kGroups = kNameToScore;  // one group of lines per difficulty, in the order of the name fields

std::string lineOf(const Recordset& players, int nameField) {
    const std::string_view name = kPlayersFields[static_cast<std::size_t>(nameField)];
    const std::string_view score = kPlayersFields[static_cast<std::size_t>(nameField + kNameToScore)];
    return players.field(name).asText() + " - " + players.field(score).asText();
}

Recordset& playersOf(GameState& g) {
    if (!g.playersRecordset) throw std::logic_error("the best-players table is not open");
    return *g.playersRecordset;
}

}  // namespace

BestPlayersLines ReadBestPlayers(GameState& g) {
    OpenCheckedPlayers(g);
    Recordset& players = playersOf(g);
    BestPlayersLines lines;
    for (int row = 0; row < kPlayersRows; ++row) {
        for (int group = 0; group < kGroups; ++group)
            lines[static_cast<std::size_t>(group * kPlayersRows + row)] = lineOf(players, group);
        players.moveNext();
    }
    return lines;
}

void OpenPlayersForNameKey(GameState& g) {
    OpenCheckedPlayers(g);
    playersOf(g).moveFirst();
}

void WriteBestPlayer(GameState& g, const PendingNameEntry& entry, std::string_view name) {
    if (entry.row < 1 || entry.row > kPlayersRows || entry.scoreColumn < kNameToScore ||
        entry.scoreColumn >= static_cast<int>(kPlayersFields.size()))
        throw std::logic_error("a name entry without a row or column of the best-players table");
    Recordset& players = playersOf(g);
    static_assert(kPlayersRows == 3, "the rows are reached as the first, the next and the last");
    players.moveFirst();
    // moveFirst alone reaches row 1; row 2 is one step on, and row 3 is the last.
    if (entry.row == 2) players.moveNext();
    if (entry.row == 3) players.moveLast();
    players.edit();
    // The score goes in as a number, which the layout check accepts, and not as a text of digits,
    // which it refuses.
    players.setField(entry.scoreColumn, FieldValue(std::int64_t{entry.score}));
    players.setField(entry.scoreColumn - kNameToScore, FieldValue(std::string(name)));
    players.update();
}

void TryWriteBestPlayers(GameState& g) {
    OpenCheckedPlayers(g);
    // This is declared before the transaction, so the transaction is destroyed first and the
    // database closes only after it.
    const CloseGameDatabaseOnExit close(g);
    Recordset& players = playersOf(g);
    // The longest name the layout check allows: kPlayersNameLength bytes of one Windows-1251
    // letter.
    const std::string longestName(kPlayersNameLength, "Я"_cp.front());
    constexpr int kLargestScore = std::numeric_limits<std::int32_t>::max();
    Transaction trial(*g.database);
    for (int row = 1; row <= kPlayersRows; ++row)
        for (int column = kNameToScore; column < static_cast<int>(kPlayersFields.size()); ++column)
            WriteBestPlayer(g, {row, column, kLargestScore}, longestName);
    // A field of another type, a text field say, keeps the number as it likes.
    players.moveFirst();
    // Rows are read back first to last, the same order in which they were written.
    for (int row = 1; row <= kPlayersRows; ++row, players.moveNext())
        for (int column = kNameToScore; column < static_cast<int>(kPlayersFields.size()); ++column)
            if (const FieldValue score = players.field(column); score != FieldValue(std::int64_t{kLargestScore}))
                throw StoreError(describeTableFault(
                    g.database->file(), kPlayersTable,
                    "поле " + std::string(kPlayersFields[static_cast<std::size_t>(column)]) +
                        " хранит записанный в него счёт не как целое число, а как «" + score.asText() + "»"));
    // Nothing of the trial stays in the file.
    trial.rollback();
}

}  // namespace pelkora
