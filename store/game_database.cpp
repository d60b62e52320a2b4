#include "store/game_database.h"

#include <algorithm>

#include "game/settings_tables.h"
#include "store/program_files.h"

namespace pelkora {

namespace {

// Only the theme tables may name a table to open; nothing else reaches SQL.
template <std::string_view ThemeRow::*Table>
void requireThemeTable(const std::string& table, std::string_view what) {
    const bool known =
        std::any_of(kThemes.begin(), kThemes.end(), [&](const ThemeRow& row) { return row.*Table == table; });
    if (!known) throw StoreError("Неизвестная " + std::string(what) + " таблица «" + table + "».");
}

void requireField(const Recordset& recordset, std::string_view table, std::string_view field, std::size_t position,
                  const std::filesystem::path& file) {
    const auto& names = recordset.fieldNames();
    if (position < names.size() && names[position] == field) return;
    const bool elsewhere = std::find(names.begin(), names.end(), field) != names.end();
    throw StoreError(
        "База данных «" + file.string() + "», таблица " + std::string(table) + ": " +
        (elsewhere ? "поле " + std::string(field) + " стоит не на своём месте (" + std::to_string(position + 1) + "-м)"
                   : "нет поля " + std::string(field)) +
        ".");
}

}  // namespace

void OpenGameDatabase(GameState& g) {
    CloseGameDatabase(g);
    requireThemeTable<&ThemeRow::wordTable>(g.wordTable, "словарная");
    requireThemeTable<&ThemeRow::workTable>(g.workTable, "рабочая");
    try {
        g.database = Database::open(PathInCurrentFolder(kDatabaseName));
        const auto& file = g.database->file();
        g.wordRecordset = g.database->openRecordset(g.wordTable);
        requireField(*g.wordRecordset, g.wordTable, kWordField, 0, file);
        g.workRecordset = g.database->openRecordset(g.workTable);
        requireField(*g.workRecordset, g.workTable, kWordField, 0, file);
        g.playersRecordset = g.database->openRecordset(kPlayersTable);
        for (std::size_t i = 0; i < kPlayersFields.size(); ++i)
            requireField(*g.playersRecordset, kPlayersTable, kPlayersFields[i], i, file);
    } catch (...) {
        CloseGameDatabase(g);  // no half-open database is left behind
        throw;
    }
}

void CloseGameDatabase(GameState& g) noexcept {
    g.wordRecordset.reset();
    g.workRecordset.reset();
    g.playersRecordset.reset();
    g.database.reset();
}

void RefillWorkTable(GameState& g) {
    OpenGameDatabase(g);
    const CloseGameDatabaseOnExit close(g);
    const int wordCount = g.wordRecordset->recordCount();
    if (g.workRecordset->recordCount() != 0) return;
    // All words or none: a failure halfway leaves the table empty, to be filled next time.
    Transaction transaction(*g.database);
    for (int i = 0; i < wordCount; ++i) {
        g.workRecordset->addNew();
        g.workRecordset->setField(kWordField, g.wordRecordset->field(kWordField));
        g.workRecordset->update();
        g.wordRecordset->moveNext();
    }
    transaction.commit();
}

}  // namespace pelkora
