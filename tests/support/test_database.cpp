/*
 * Gives tests direct access to a game database file through SQLite, beside the store. Text in the
 * file is UTF-8; Name values are handed to and from the game as Windows-1251. Some writers go
 * through the platform's Database and Recordset (editTable, writeNames, writeScores), while the
 * Players readers and writers use plain SQL statements on their own connection. OtherProgramLock
 * forks a child process that opens the file, runs a given statement and keeps its connection until
 * release, standing in for a second program on the same database.
 */
#include "tests/support/test_database.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/cp1251.h"
#include "platform/record_set.h"
#include "platform/sqlite_handle.h"

namespace pelkora::test {

namespace {

using sqlite::ConnectionHandle;
using sqlite::StatementHandle;

ConnectionHandle openConnection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    // Read-write, as the game opens it: a journal left by a killed writer is rolled back first.
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the result is checked, so the connection SQLite hands back even on a failed
    // open belongs to the handle.
    ConnectionHandle db(raw);
    if (opened != SQLITE_OK) throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errstr(opened));
    // The game under test may be reading the file at the same moment.
    if (sqlite3_busy_timeout(db.get(), 5000) != SQLITE_OK) throw std::runtime_error("cannot set the busy timeout");
    return db;
}

StatementHandle prepareStatement(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // Wrapped before the check, like the connection.
    StatementHandle handle(statement);
    if (prepared != SQLITE_OK) throw std::runtime_error("cannot prepare " + sql + ": " + sqlite3_errmsg(db));
    return handle;
}

// expected is SQLITE_ROW for a query that must return a row, SQLITE_DONE for a write.
void stepStatement(sqlite3* db, sqlite3_stmt* statement, int expected) {
    if (sqlite3_step(statement) != expected)
        throw std::runtime_error(std::string("cannot run ") + sqlite3_sql(statement) + ": " + sqlite3_errmsg(db));
}

void execute(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // SQLite's own error text when it gave one, otherwise the generic text of the code. The text
    // is copied before sqlite3_free, which does nothing when given null.
    const std::string message = error ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    if (code != SQLITE_OK) throw std::runtime_error("cannot run " + sql + ": " + message);
}

// Double quotes let table and field names with spaces or Cyrillic letters be used as identifiers.
std::string quotedName(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Written out here rather than taken from the store, so the store's own order is checked too.
constexpr std::array<std::string_view, 8> kPlayersFields{"Intelektual",    "Krutoy",    "Student",    "daun",
                                                         "IntelektualBon", "KrutoyBon", "StudentBon", "DaunBon"};

// Gives "Intelektual", "Krutoy", and so on, each quoted, with a comma before every field but the
// first.
std::string playersFieldList() {
    std::string list;
    for (std::string_view field : kPlayersFields) list += (list.empty() ? "" : ", ") + quotedName(field);
    return list;
}

}  // namespace

// sqlite3_exec runs the statements of the script one after another and stops at the first that
// fails.
void runSqlUtf8(const std::filesystem::path& database, std::string_view sql) {
    const ConnectionHandle db = openConnection(database);
    execute(db.get(), std::string(sql));
}

void editTable(const std::filesystem::path& database, std::string_view table,
               const std::function<void(Recordset&)>& edit) {
    auto file = Database::open(database);
    Transaction transaction(*file);  // one write to the file, not one per record
    auto records = file->openRecordset(table);
    edit(*records);
    transaction.commit();
}

// Names come in rowid order. NULL becomes an empty FieldValue, an integer stays a number, and text
// is turned from UTF-8 into Windows-1251. Any other storage class throws.
std::vector<FieldValue> readNames(const std::filesystem::path& database, std::string_view table) {
    const ConnectionHandle db = openConnection(database);
    const StatementHandle statement =
        prepareStatement(db.get(), "SELECT Name FROM " + quotedName(table) + " ORDER BY rowid");
    std::vector<FieldValue> names;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        switch (sqlite3_column_type(statement.get(), 0)) {
            case SQLITE_NULL: names.emplace_back(); continue;
            case SQLITE_INTEGER:
                names.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement.get(), 0)));
                continue;
            case SQLITE_TEXT: break;
            default: throw std::runtime_error("a Name of " + std::string(table) + " is neither text nor a number");
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // A null pointer from sqlite3_column_text is read as empty text.
        std::optional<std::string> name = cp1251::fromUtf8(text ? text : "");
        if (!name) throw std::runtime_error("a Name of " + std::string(table) + " is not Windows-1251 text");
        names.emplace_back(std::move(*name));
    }
    // The loop also stops on an error, which is told apart from the normal end here.
    if (code != SQLITE_DONE)
        throw std::runtime_error("cannot read " + std::string(table) + ": " + sqlite3_errmsg(db.get()));
    return names;
}

void writeNames(const std::filesystem::path& database, std::string_view table, const std::vector<FieldValue>& names) {
    editTable(database, table, [&](Recordset& records) {
        // The count is read once and the first record is deleted each pass, so exactly the records
        // there were go.
        for (int left = records.recordCount(); left > 0; --left) {
            records.moveFirst();
            records.deleteCurrent();
        }
        for (const FieldValue& name : names) {
            records.addNew();
            records.setField("Name", name);
            records.update();
        }
    });
}

void writeWordsCp1251(const std::filesystem::path& database, std::string_view table,
                      const std::vector<std::string_view>& words) {
    std::vector<FieldValue> names;
    for (std::string_view word : words) names.emplace_back(std::string(word));
    writeNames(database, table, names);
}

// Every word is converted before anything is written, so a character outside the code page throws
// std::invalid_argument and leaves the file untouched.
void writeWordsUtf8(const std::filesystem::path& database, std::string_view table,
                    const std::vector<std::string_view>& words) {
    std::vector<FieldValue> names;
    for (std::string_view word : words) {
        std::optional<std::string> text = cp1251::fromUtf8(word);
        if (!text) throw std::invalid_argument("not a word of the code page: " + std::string(word));
        names.emplace_back(std::move(*text));
    }
    writeNames(database, table, names);
}

int countRecords(const std::filesystem::path& database, std::string_view table) {
    const ConnectionHandle db = openConnection(database);
    const StatementHandle statement = prepareStatement(db.get(), "SELECT count(*) FROM " + quotedName(table));
    stepStatement(db.get(), statement.get(), SQLITE_ROW);
    return sqlite3_column_int(statement.get(), 0);
}

// A NULL field stays unset. Other values are read as text, so a score of 555 comes back as "555".
std::vector<PlayersRowUtf8> readPlayersUtf8(const std::filesystem::path& database) {
    const ConnectionHandle db = openConnection(database);
    const StatementHandle statement =
        prepareStatement(db.get(), "SELECT " + playersFieldList() + " FROM Players ORDER BY rowid");
    std::vector<PlayersRowUtf8> rows;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        PlayersRowUtf8 row;
        for (int i = 0; i < 8; ++i) {
            if (sqlite3_column_type(statement.get(), i) == SQLITE_NULL) continue;
            row[static_cast<std::size_t>(i)] = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
        }
        rows.push_back(row);
    }
    if (code != SQLITE_DONE) throw std::runtime_error(std::string("cannot read Players: ") + sqlite3_errmsg(db.get()));
    return rows;
}

// Only updates existing rows: it matches the given rows to Players' rowids in order and needs the
// same count, so it never adds or deletes a row.
void writePlayersUtf8(const std::filesystem::path& database, const std::vector<PlayersRowUtf8>& rows) {
    const ConnectionHandle db = openConnection(database);
    StatementHandle ids = prepareStatement(db.get(), "SELECT rowid FROM Players ORDER BY rowid");
    std::vector<sqlite3_int64> rowids;
    int code;
    while ((code = sqlite3_step(ids.get())) == SQLITE_ROW) rowids.push_back(sqlite3_column_int64(ids.get(), 0));
    if (code != SQLITE_DONE) throw std::runtime_error(std::string("cannot read Players: ") + sqlite3_errmsg(db.get()));
    if (rowids.size() != rows.size()) throw std::runtime_error("Players holds another number of rows");
    ids.reset();
    execute(db.get(), "BEGIN");  // one write to the file; a failure leaves it as it was
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t f = 0; f < kPlayersFields.size(); ++f) {
            // A field name cannot be a bound parameter, so it goes into the SQL text and the
            // statement is prepared per field.
            const StatementHandle update = prepareStatement(
                db.get(), "UPDATE Players SET " + quotedName(kPlayersFields[f]) + " = ? WHERE rowid = ?");
            const std::optional<std::string>& value = rows[r][f];
            if (!value)
                code = sqlite3_bind_null(update.get(), 1);
            else if (f >= kPlayersFields.size() / 2)  // the scores follow the names
                code = sqlite3_bind_int64(update.get(), 1, std::stoll(*value));
            else
                code = sqlite3_bind_text(update.get(), 1, value->c_str(), -1, SQLITE_TRANSIENT);
            // The rowid is bound only if the value was, so one check covers both binds.
            if (code == SQLITE_OK) code = sqlite3_bind_int64(update.get(), 2, rowids[r]);
            if (code != SQLITE_OK) throw std::runtime_error("cannot bind a value of Players");
            stepStatement(db.get(), update.get(), SQLITE_DONE);
        }
    }
    execute(db.get(), "COMMIT");
}

// Writes one value into each of the first three records, in recordset order, into the field at
// index scoreColumn. Each record is put into edit mode, written and then left for the next one.
void writeScores(const std::filesystem::path& database, int scoreColumn, const std::array<FieldValue, 3>& rows) {
    editTable(database, "Players", [&](Recordset& players) {
        for (const FieldValue& value : rows) {
            players.edit();
            players.setField(scoreColumn, value);
            players.update();
            players.moveNext();
        }
    });
}

// Two pipes connect the processes. ready carries the child's verdict on whether opening and
// running begin succeeded; the child blocks reading release until the parent's end closes. The
// child keeps its connection, and whatever begin took, until then; after that it rolls back,
// closes and leaves with _exit, which skips exit handlers and stream flushing inherited from the
// test process.
OtherProgramLock::OtherProgramLock(const std::filesystem::path& database, const char* begin) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe");
    // The first pipe's ends are closed before throwing.
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        throw std::runtime_error("pipe");
    }
    child_ = fork();
    if (child_ < 0) {
        for (int end : {ready[0], ready[1], release[0], release[1]}) close(end);
        throw std::runtime_error("fork");
    }
    if (child_ == 0) {
        // The child must close its copy of release's write end: while any write end stays open,
        // its read would never see end of file.
        close(ready[0]);
        close(release[1]);
        sqlite3* db = nullptr;
        // Stays 'n' unless both the open and the begin statement succeed.
        char verdict = 'n';
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK)
            verdict = 'y';
        (void)!write(ready[1], &verdict, 1);
        char byte;
        (void)!read(release[0], &byte, 1);  // returns when the test closes its end
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    // With the child's write end the only one left, a child that dies before writing gives end of
    // file, and the verdict stays 'n'.
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char verdict = 'n';
    (void)!read(ready[0], &verdict, 1);
    close(ready[0]);
    locked_ = verdict == 'y';
}

void OtherProgramLock::release() {
    // A second call does nothing.
    if (release_ < 0) return;
    close(release_);
    release_ = -1;
    // Returns only once the child has rolled back, closed the file and exited, so the database is
    // free when release returns.
    waitpid(child_, nullptr, 0);
}

}  // namespace pelkora::test
