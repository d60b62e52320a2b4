/*
 * Reads, writes and counts records of the game database straight through the sqlite3 C API,
 * bypassing the game's store. Each public function opens its own read-write connection with Open
 * and builds statements with Prepare. The handle types release both the connection and the
 * statements when a function returns or throws. The field order comes from the local
 * kPlayersFields list, four names followed by four scores, and rows are taken in rowid order.
 */
#include "tests/play/database_file.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/sqlite_handle.h"
#include "tests/support/database_edits.h"

namespace pelkora::test {

namespace {

using DatabaseHandle = sqlite::ConnectionHandle;
using sqlite::StatementHandle;

// Opens without the create flag, so a missing file fails instead of producing an empty database.
// The handle is built before the check so a connection is released even on failure, and the busy
// timeout makes calls wait up to 5000 ms on a locked file.
DatabaseHandle Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    DatabaseHandle handle(db);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    sqlite3_busy_timeout(db, 5000);
    return handle;
}

// The length -1 makes sqlite read the SQL up to its terminating NUL.
StatementHandle Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(db));
    return StatementHandle(statement);
}

// Written out here rather than taken from the store, so the store's own order is checked too.
constexpr std::array<std::string_view, 8> kPlayersFields{"Intelektual",    "Krutoy",    "Student",    "daun",
                                                         "IntelektualBon", "KrutoyBon", "StudentBon", "DaunBon"};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

void Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot run ") + sql + ": " + sqlite3_errmsg(db));
}

// Produces "Intelektual", "Krutoy", and so on, each quoted as an identifier and separated by
// commas.
std::string FieldList() {
    std::string list;
    for (std::string_view field : kPlayersFields) list += (list.empty() ? "" : ", ") + Quoted(field);
    return list;
}

}  // namespace

std::vector<PlayersFileRow> ReadPlayersFile(const std::filesystem::path& database) {
    DatabaseHandle db = Open(database);
    StatementHandle statement = Prepare(db.get(), "SELECT " + FieldList() + " FROM Players ORDER BY rowid");
    std::vector<PlayersFileRow> rows;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        PlayersFileRow row;
        for (int i = 0; i < 8; ++i) {
            // A NULL column stays without a value; any other column comes back as text, so a
            // stored 400 reads as "400".
            if (sqlite3_column_type(statement.get(), i) == SQLITE_NULL) continue;
            row[static_cast<std::size_t>(i)] = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
        }
        rows.push_back(row);
    }
    // The loop also stops on an error code, and anything other than SQLITE_DONE is turned into an
    // exception.
    if (rc != SQLITE_DONE) throw std::runtime_error("cannot read Players");
    return rows;
}

void WritePlayersFile(const std::filesystem::path& database, const std::vector<PlayersFileRow>& rows) {
    DatabaseHandle db = Open(database);
    StatementHandle ids = Prepare(db.get(), "SELECT rowid FROM Players ORDER BY rowid");
    std::vector<sqlite3_int64> rowids;
    while (sqlite3_step(ids.get()) == SQLITE_ROW) rowids.push_back(sqlite3_column_int64(ids.get(), 0));
    // Rows are only overwritten by rowid, never added or removed, so the count must match the
    // given rows exactly.
    if (rowids.size() != rows.size()) throw std::runtime_error("Players holds another number of rows");
    ids.reset();
    Execute(db.get(), "BEGIN");  // one write to the file; a failure leaves it as it was
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t f = 0; f < kPlayersFields.size(); ++f) {
            // A column name cannot be bound as a parameter, so one statement is prepared for each
            // field with the name written into the SQL.
            StatementHandle update =
                Prepare(db.get(), "UPDATE Players SET " + Quoted(kPlayersFields[f]) + " = ? WHERE rowid = ?");
            const std::optional<std::string>& value = rows[r][f];
            if (!value)
                sqlite3_bind_null(update.get(), 1);
            else if (f >= 4)
                sqlite3_bind_int64(update.get(), 1, std::stoll(*value));
            else
                sqlite3_bind_text(update.get(), 1, value->c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(update.get(), 2, rowids[r]);
            if (sqlite3_step(update.get()) != SQLITE_DONE) throw std::runtime_error("cannot write Players");
        }
    }
    // The commit is reached only when every field of every row has been written.
    Execute(db.get(), "COMMIT");
}

// count(*) always yields exactly one row, so anything other than SQLITE_ROW means the query
// failed.
int CountRecords(const std::filesystem::path& database, const std::string& table) {
    DatabaseHandle db = Open(database);
    StatementHandle statement = Prepare(db.get(), "SELECT count(*) FROM " + Quoted(table));
    if (sqlite3_step(statement.get()) != SQLITE_ROW) throw std::runtime_error("cannot count " + table);
    return sqlite3_column_int(statement.get(), 0);
}

void WriteWords(const std::filesystem::path& database, const std::string& table,
                const std::vector<std::string>& words) {
    // Every word is converted before anything is written, so a word with no cp1251 form stops the
    // call with the table untouched.
    std::vector<std::string> stored;
    for (const std::string& word : words) {
        std::optional<std::string> text = cp1251::fromUtf8(word);
        if (!text) throw std::invalid_argument("not a word of the code page: " + word);
        stored.push_back(std::move(*text));
    }
    test::WriteWords(database, table, std::vector<std::string_view>(stored.begin(), stored.end()));
}

}  // namespace pelkora::test
