#include "store/players_check.h"

#include <cstdint>
#include <limits>
#include <string>

#include "game/database_layout.h"
#include "platform/sqlite_failure.h"
#include "store/game_database.h"

namespace pelkora {

namespace {

// What is wrong with one field of the current row, or the empty text.
std::string fieldFault(const Recordset& players, int position) {
    const std::string_view name = kPlayersFields[static_cast<std::size_t>(position)];
    const FieldValue value = players.field(position);
    if (position < kNameToScore) {
        const std::size_t length = value.asText().size();  // Windows-1251: one byte a character
        if (length <= kPlayersNameLength) return {};
        return "имя в поле " + std::string(name) + " длиннее " + std::to_string(kPlayersNameLength) + " знаков (" +
               std::to_string(length) + ")";
    }
    // What the name entry stores is a number, never a text of digits.
    if (value.isNull()) return {};
    if (value.isNumber()) {
        const std::int64_t number = *value.asNumber();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return {};
        return "в поле " + std::string(name) + " число вне допустимых пределов";
    }
    // A whole number kept as text, as in a field declared TEXT: plain ASCII digits.
    if (value.asNumber()) return "в поле " + std::string(name) + " записан текст «" + value.asText() + "», а не число";
    return "в поле " + std::string(name) + " не целое число";
}

void checkPlayersTable(GameState& g) {
    Recordset& players = *g.playersRecordset;
    const auto refuse = [&](const std::string& what) {
        throw StoreError(describeTableFault(g.database->file(), kPlayersTable, what));
    };
    const int rows = players.recordCount();
    if (rows != kPlayersRows) refuse("в ней должно быть три строки, а их " + std::to_string(rows));
    players.moveFirst();
    for (int row = 1; row <= kPlayersRows; ++row, players.moveNext())
        for (int position = 0; position < static_cast<int>(kPlayersFields.size()); ++position)
            if (const std::string fault = fieldFault(players, position); !fault.empty())
                refuse("в строке " + std::to_string(row) + " " + fault);
    players.moveFirst();
}

}  // namespace

void OpenCheckedPlayers(GameState& g) {
    OpenGameDatabase(g);
    try {
        checkPlayersTable(g);
    } catch (...) {
        CloseGameDatabase(g);
        throw;
    }
}

}  // namespace pelkora
