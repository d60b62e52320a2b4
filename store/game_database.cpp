#include "store/game_database.h"

#include <algorithm>

#include "game/database_layout.h"
#include "game/game_files.h"
#include "game/settings_tables.h"
#include "platform/sqlite_failure.h"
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

// A word or working table: the game reads and writes its Name alone,
// wherever it stands; other fields may be anything.
void requireWordField(const Recordset& recordset, std::string_view table, const std::filesystem::path& file) {
    if (!recordset.fieldPosition(kWordField))
        throw StoreError(describeTableFault(file, table, "нет поля " + std::string(kWordField)));
}

// Players: a row is read and written by position as well as by name, so the
// eight fields stand first, in their order; any further ones follow them.
void requirePlayersFields(const Recordset& recordset, const std::filesystem::path& file) {
    for (std::size_t i = 0; i < kPlayersFields.size(); ++i) {
        const std::string field(kPlayersFields[i]);
        const auto position = recordset.fieldPosition(field);
        if (position == static_cast<int>(i)) continue;
        throw StoreError(
            describeTableFault(file, kPlayersTable,
                               position ? "поле " + field + " стоит не на своём месте (" + std::to_string(i + 1) + "-м)"
                                        : "нет поля " + field));
    }
}

// The refill's copy: every word of the open word table, first to last, added
// to the open working table with its Name as stored.
void copyWords(GameState& g, int wordCount) {
    for (int i = 0; i < wordCount; ++i) {
        g.workRecordset->addNew();
        g.workRecordset->setField(kWordField, g.wordRecordset->field(kWordField));
        g.workRecordset->update();
        g.wordRecordset->moveNext();
    }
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
        requireWordField(*g.wordRecordset, g.wordTable, file);
        g.workRecordset = g.database->openRecordset(g.workTable);
        requireWordField(*g.workRecordset, g.workTable, file);
        g.playersRecordset = g.database->openRecordset(kPlayersTable);
        requirePlayersFields(*g.playersRecordset, file);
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
    copyWords(g, wordCount);
    transaction.commit();
}

void TryRefillWorkTable(GameState& g) {
    OpenGameDatabase(g);
    const CloseGameDatabaseOnExit close(g);
    const int wordCount = g.wordRecordset->recordCount();
    Transaction trial(*g.database);
    // Emptied as the draws empty it, so that the words it holds now stand in
    // the way of no copy; from the last record, which costs the least to take out.
    Recordset& work = *g.workRecordset;
    while (work.recordCount() != 0) {
        work.moveLast();
        work.deleteCurrent();
    }
    copyWords(g, wordCount);
    trial.rollback();
}

}  // namespace pelkora
