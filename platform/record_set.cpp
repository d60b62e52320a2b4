/*
 * Opens a SQLite database only when the path names an existing, non-empty regular file that is
 * writable, in a writable folder, with a readable header, and then gives cursor-style access to
 * its tables. Database owns the Connection, which caches prepared statements by their SQL text and
 * turns SQLite failures into StoreError. A Recordset's State loads every rowid of its table in
 * ascending order once at opening, keeps a position in that list, and reads each field on demand
 * with one prepared SELECT by rowid. Changes go through addNew or edit, then setField, then
 * update, which builds an INSERT or UPDATE from only the fields that were set. Transaction wraps
 * BEGIN IMMEDIATE and rolls back in its destructor unless commit or rollback ran. Text is stored
 * as UTF-8 and converted to and from Windows-1251 at each bind and read.
 */
#include "platform/record_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#include <unistd.h>

#include "platform/cp1251.h"
#include "platform/sql_name.h"
#include "platform/sqlite_failure.h"
#include "platform/sqlite_handle.h"

namespace pelkora {

namespace {

// A table name the game may open: letters, digits and '_' only.
bool isPlainName(std::string_view name) {
    // The character tests use plain ASCII ranges, so the locale cannot change the result:
    // "Items_2" passes, while "Items-2" or an empty name fails.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// An identifier as SQL takes it, whatever it holds: in double quotes, each
// double quote in it doubled.
std::string sqlName(std::string_view name) {
    // Example: the name a"b becomes "a""b". The table and column names go through this, but the
    // rowid name does not, because it always comes from kRowidNames.
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') quoted += c;
    }
    return quoted + "\"";
}

// The names SQLite knows a record's number by; a field of the same name hides one.
constexpr std::array<std::string_view, 3> kRowidNames{"rowid", "_rowid_", "oid"};

}  // namespace

// One per Database, and it lives as long as the Database does.
struct Database::Connection {
    std::filesystem::path file;
    // Where SQLite makes the journal: beside the file it really opened, at
    // the end of any symbolic link.
    std::filesystem::path folder;
    sqlite::ConnectionHandle db;  // declared before the statements, so closed after them
    std::unordered_map<std::string, sqlite::StatementHandle> statements;

    // table names the table whose records the failed call worked on, if any.
    [[noreturn]] void fail(int code, std::string_view doing, std::string_view table = {}) const {
        // The SQLite message is read from the same handle before the throw, so it describes the
        // call that just failed on this connection.
        throw StoreError(describeSqliteFailure(code, file, folder, doing, table, sqlite3_errmsg(db.get())));
    }

    // A prepared statement for a fixed text, made once per connection.
    sqlite3_stmt* prepare(const std::string& sql, std::string_view doing, std::string_view table = {}) {
        // Every caller with the same SQL text gets the same statement object back, so its text
        // must stay fixed and any values must come in through binds.
        auto found = statements.find(sql);
        if (found != statements.end()) return found->second.get();
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db.get(), sql.c_str(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        // Wrapped before the code is checked, so whatever SQLite returned is released even when
        // fail throws.
        sqlite::StatementHandle statement(raw);
        if (code != SQLITE_OK) fail(code, doing, table);
        return statements.emplace(sql, std::move(statement)).first->second.get();
    }

    // One step; true while it gives a row.
    bool step(const sqlite::StatementUse& use, std::string_view doing, std::string_view table = {}) const {
        // Any code other than ROW or DONE throws, so the function never falls off its end after
        // fail.
        const int code = sqlite3_step(use.get());
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        fail(code, doing, table);
    }

    // Steps the statement to completion and discards any rows. It serves statements run only for
    // their effect, such as BEGIN, COMMIT and the header check.
    void run(const std::string& sql, std::string_view doing) {
        const sqlite::StatementUse use(prepare(sql, doing));
        while (step(use, doing)) {}
    }

    // A null value binds as NULL, a number as int64, and anything else as text converted from
    // Windows-1251 to UTF-8. SQLITE_TRANSIENT makes SQLite copy the bytes, because the local
    // string is gone once this returns.
    void bind(const sqlite::StatementUse& use, int index, const FieldValue& value, std::string_view doing,
              std::string_view table) const {
        int code = SQLITE_OK;
        if (value.isNull()) {
            code = sqlite3_bind_null(use.get(), index);
        } else if (value.isNumber()) {
            code = sqlite3_bind_int64(use.get(), index, *value.asNumber());
        } else {
            const std::string text = cp1251::toUtf8(value.asText());
            code = sqlite3_bind_text(use.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (code != SQLITE_OK) fail(code, doing, table);
    }

    // Binds the bytes unchanged, with no Windows-1251 conversion. It is used only for table names,
    // which isPlainName has already limited to ASCII.
    void bindText(const sqlite::StatementUse& use, int index, std::string_view text, std::string_view doing) const {
        const int code =
            sqlite3_bind_text(use.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        if (code != SQLITE_OK) fail(code, doing);
    }
};

Database::Database(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

Database::~Database() = default;

const std::filesystem::path& Database::file() const { return connection_->file; }

// The result is a shared_ptr because openRecordset takes shared_from_this, so each recordset keeps
// its Database alive.
std::shared_ptr<Database> Database::open(const std::filesystem::path& file, std::chrono::milliseconds busyWait) {
    // SQLite would take a missing name for a new file and a 0-byte file for an
    // empty database and write into it; neither is ours to create or fill.
    std::error_code error;
    // The error_code overload keeps a missing or unreachable path from throwing; exists is then
    // false on the returned status and the next line reports it.
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) throw StoreError("Не найден файл базы данных " + quotedPath(file) + ".");
    if (!std::filesystem::is_regular_file(status))
        throw StoreError("База данных " + quotedPath(file) + " не является файлом.");
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw StoreError("Не удалось узнать размер файла базы данных " + quotedPath(file) + ".");
    if (size == 0)
        throw StoreError("Файл базы данных " + quotedPath(file) + " пуст (0 байт) и не является базой данных игры.");

    auto connection = std::make_unique<Connection>();
    connection->file = file;
    // This is a first guess from the given path; below it is replaced by the directory of the file
    // SQLite actually resolved.
    connection->folder = std::filesystem::absolute(file).parent_path();
    sqlite3* raw = nullptr;
    // Extended result codes tell a fault of the folder from one of the file.
    const int code = sqlite3_open_v2(file.c_str(), &raw,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    // The handle is stored even when the open failed, so fail can read SQLite's message from it
    // and the handle is still closed.
    connection->db.reset(raw);
    if (code != SQLITE_OK) connection->fail(code, "не удалось открыть");
    // SQLite follows every symbolic link to the file and names it so; its
    // journal goes beside that file, not beside the link.
    if (const char* opened = sqlite3_db_filename(raw, "main"); opened != nullptr && *opened != '\0')
        connection->folder = std::filesystem::path(opened).parent_path();
    // SQLite quietly falls back to read-only on a file it may not write, and
    // the journal it makes beside the file at every write needs the folder:
    // either would otherwise show only at the game's first write.
    constexpr std::string_view forWriting = "не удалось открыть для записи";
    if (sqlite3_db_readonly(raw, "main") != 0) connection->fail(SQLITE_READONLY, forWriting);
    // Creating the journal needs both write and search permission on the folder, hence W_OK
    // together with X_OK.
    if (::access(connection->folder.c_str(), W_OK | X_OK) != 0) connection->fail(SQLITE_READONLY_DIRECTORY, forWriting);
    // Other connections' locks are waited on for up to busyWait milliseconds before a statement
    // fails as busy.
    const int busy = sqlite3_busy_timeout(raw, static_cast<int>(busyWait.count()));
    if (busy != SQLITE_OK) connection->fail(busy, "не удалось открыть");
    // The header is read only at the first statement: read it now, so that a
    // file that is no database fails here, before anything can write.
    connection->run("SELECT count(*) FROM sqlite_schema", "не удалось прочитать");
    return std::shared_ptr<Database>(new Database(std::move(connection)));
}

Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock at once, so a conflict with another writer shows up here,
    // after the busy wait, rather than at the first write.
    database_.connection_->run("BEGIN IMMEDIATE", "не удалось начать запись");
}

Transaction::~Transaction() {
    if (!open_) return;
    // The result is ignored: a destructor must not throw, and a rollback that fails leaves nothing
    // more to undo here.
    sqlite3_exec(database_.connection_->db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    // open_ is cleared only after COMMIT succeeds, so if COMMIT throws, the destructor still rolls
    // back.
    database_.connection_->run("COMMIT", "не удалось сохранить изменения");
    open_ = false;
}

void Transaction::rollback() {
    database_.connection_->run("ROLLBACK", "не удалось отменить изменения");
    open_ = false;
}

struct Recordset::State {
    enum class Pending { none, adding, editing };

    std::shared_ptr<Database> database;
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowids;  // the records in the order they were added
    std::string rowidName;             // the record number's name in SQL, one no field hides
    std::string selectSql;
    // Index of the current record; -1 before the first, size() after the last.
    std::ptrdiff_t position = 0;
    // The current record was deleted: position already names the one after it.
    bool onDeleted = false;
    Pending pending = Pending::none;
    // One slot per column: a filled slot holds the value to write, and an empty one leaves that
    // column out of the statement.
    std::vector<std::optional<FieldValue>> changes;

    Database::Connection& connection() const { return *database->connection_; }
    std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(rowids.size()); }
    // Example: with 3 records, positions 0 to 2 are current, while -1, 3 and the state right after
    // a deletion are not.
    bool hasCurrent() const { return !onDeleted && position >= 0 && position < size(); }

    [[noreturn]] void fail(const std::string& what) const {
        throw StoreError(describeTableFault(database->file(), table, what));
    }

    void requireCurrent(std::string_view doing) const {
        if (!hasCurrent()) fail(std::string(doing) + ": нет текущей записи");
    }

    // Returns the first matching column in cid order, which is also its index in the SELECT
    // result.
    std::optional<int> findColumn(std::string_view name) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameSqlName(columns[i], name)) return static_cast<int>(i);
        return std::nullopt;
    }

    int columnIndex(std::string_view name) const {
        if (const auto column = findColumn(name)) return *column;
        fail("нет поля " + std::string(name));
    }

    void checkPosition(int position) const {
        if (position < 0 || position >= static_cast<int>(columns.size()))
            fail("нет поля с номером " + std::to_string(position));
    }

    // Any move also drops the changes of an addNew or edit that was never passed to update.
    void moved() {
        onDeleted = false;
        pending = Pending::none;
    }

    // Every read runs the SELECT again, so it sees the record as it is stored now, including
    // changes made by other programs.
    FieldValue stored(int column) const {
        const std::string doing = "не удалось прочитать поле " + columns[column];
        const sqlite::StatementUse use(connection().prepare(selectSql, doing, table));
        if (sqlite3_bind_int64(use.get(), 1, rowids[position]) != SQLITE_OK)
            connection().fail(SQLITE_ERROR, doing, table);
        if (!connection().step(use, doing, table)) fail("запись удалена другой программой");
        sqlite3_stmt* row = use.get();
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_NULL: return {};
            case SQLITE_INTEGER: return FieldValue(static_cast<std::int64_t>(sqlite3_column_int64(row, column)));
            case SQLITE_FLOAT: {
                const double number = sqlite3_column_double(row, column);
                // Whole floats come back as integers: 42.0 reads as 42, while 42.5 falls through
                // to the text read below. The 9e18 bound keeps the cast inside the int64 range,
                // whose limit is about 9.22e18.
                if (std::trunc(number) == number && std::abs(number) < 9.0e18)
                    return FieldValue(static_cast<std::int64_t>(number));
                break;
            }
            case SQLITE_BLOB: fail("поле " + columns[column] + " содержит двоичные данные, а не текст");
            default: break;
        }
        // A null pointer is read as an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        const std::string_view utf8(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
        auto text = cp1251::fromUtf8(utf8);
        if (!text) fail("поле " + columns[column] + " содержит знаки вне кодировки Windows-1251");
        return FieldValue(std::move(*text));
    }

    // While a record is being added, an unset field reads as null, not as the table's default.
    // While a record is being edited, an unset field reads the stored value.
    FieldValue read(int column) const {
        if (pending != Pending::none && changes[column]) return *changes[column];
        if (pending == Pending::adding) return {};
        requireCurrent("чтение поля " + columns[column]);
        return stored(column);
    }

    void set(int column, const FieldValue& value) {
        if (pending == Pending::none) fail("поле " + columns[column] + " задано без добавления или правки записи");
        changes[column] = value;
    }

    // Only the set columns are named, so the others get the table's defaults; when none is set,
    // DEFAULT VALUES is used.
    void insert() {
        std::string names;
        std::string values;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!changes[i]) continue;
            names += (names.empty() ? "" : ",") + sqlName(columns[i]);
            values += (values.empty() ? "?" : ",?");
        }
        const std::string sql = names.empty()
                                    ? "INSERT INTO " + sqlName(table) + " DEFAULT VALUES"
                                    : "INSERT INTO " + sqlName(table) + " (" + names + ") VALUES (" + values + ")";
        write(sql, std::nullopt);
        // A rule of the table's own (a trigger's RAISE(IGNORE), a constraint's
        // ON CONFLICT IGNORE) may drop the record without an error.
        if (sqlite3_changes(connection().db.get()) != 1)
            fail(
                "не удалось сохранить запись: таблица отбросила её, не сообщив об ошибке (правило IGNORE её "
                "триггера или ограничения)");
        const std::int64_t rowid = sqlite3_last_insert_rowid(connection().db.get());
        const bool wasAfterLast = position >= size();
        // rowids stays in ascending order. Example: rowids {2,5,9} with position 1 (on 5); a new
        // rowid 3 goes in at index 1, which is not past position, so position becomes 2 and still
        // names 5. A position past the last record becomes the new size, and position -1 stays -1.
        const auto at = std::upper_bound(rowids.begin(), rowids.end(), rowid);
        const auto index = at - rowids.begin();
        rowids.insert(at, rowid);
        if (wasAfterLast)
            position = size();
        else if (index <= position)
            ++position;
    }

    // With no field set, no statement runs; update still ends the edit.
    void change() {
        std::string assignments;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (changes[i]) assignments += (assignments.empty() ? "" : ",") + sqlName(columns[i]) + "=?";
        if (assignments.empty()) return;
        write("UPDATE " + sqlName(table) + " SET " + assignments + " WHERE " + rowidName + "=?", rowids[position]);
        // A count other than 1 means no row had this rowid any more.
        if (sqlite3_changes(connection().db.get()) != 1) fail("запись удалена другой программой");
    }

    // Runs an INSERT or UPDATE with the set fields bound in column order, then the rowid when one is given.
    void write(const std::string& sql, std::optional<std::int64_t> record) {
        const std::string doing = "не удалось сохранить запись";
        const sqlite::StatementUse use(connection().prepare(sql, doing, table));
        // Placeholders are numbered only for the set slots, in column order, which matches the
        // order insert and change wrote the question marks.
        int index = 1;
        for (const auto& value : changes)
            if (value) connection().bind(use, index++, *value, doing, table);
        if (record && sqlite3_bind_int64(use.get(), index, *record) != SQLITE_OK)
            connection().fail(SQLITE_ERROR, doing, table);
        while (connection().step(use, doing, table)) {}
    }
};

std::unique_ptr<Recordset> Database::openRecordset(std::string_view table) {
    auto state = std::make_unique<Recordset::State>();
    state->database = shared_from_this();
    state->table = std::string(table);
    // The name check runs before any SQL is prepared, so only letters, digits and '_' ever reach
    // the table's statements.
    if (!isPlainName(table)) state->fail("недопустимое имя таблицы");
    Connection& c = *connection_;
    const std::string doing = "не удалось открыть таблицу " + state->table;
    {
        // NOCASE makes the table-name match case-insensitive.
        const sqlite::StatementUse use(
            c.prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE", doing));
        c.bindText(use, 1, table, doing);
        if (!c.step(use, doing)) state->fail("такой таблицы нет");
    }
    {
        const sqlite::StatementUse use(c.prepare("SELECT wr FROM pragma_table_list(?1)", doing));
        c.bindText(use, 1, table, doing);
        // A nonzero wr column marks a table made WITHOUT ROWID, which has no record numbers to
        // keep.
        if (c.step(use, doing) && sqlite3_column_int(use.get(), 0) != 0)
            state->fail("она создана без номеров записей (rowid), а игра различает записи по ним");
    }
    {
        const sqlite::StatementUse use(c.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid", doing));
        c.bindText(use, 1, table, doing);
        while (c.step(use, doing))
            state->columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0)));
    }
    // Picks the first of rowid, _rowid_ and oid that no column uses; for example, a table with a
    // column named rowid is read by _rowid_.
    const auto unhidden = std::find_if(kRowidNames.begin(), kRowidNames.end(),
                                       [&](std::string_view name) { return !state->findColumn(name); });
    if (unhidden == kRowidNames.end()) state->fail("поля rowid, _rowid_ и oid закрывают номера записей");
    state->rowidName = std::string(*unhidden);
    const std::string& r = state->rowidName;
    {
        const sqlite::StatementUse use(c.prepare("SELECT " + r + " FROM " + sqlName(table) + " ORDER BY " + r, doing));
        while (c.step(use, doing)) state->rowids.push_back(sqlite3_column_int64(use.get(), 0));
    }
    std::string names;
    for (const auto& column : state->columns) names += (names.empty() ? "" : ",") + sqlName(column);
    // The columns come in cid order, so result column i is field i and stored can index the result
    // by field number.
    state->selectSql = "SELECT " + names + " FROM " + sqlName(table) + " WHERE " + r + "=?1";
    state->changes.resize(state->columns.size());
    return std::unique_ptr<Recordset>(new Recordset(std::move(state)));
}

Recordset::Recordset(std::unique_ptr<State> state) : state_(std::move(state)) {}
Recordset::~Recordset() = default;

// Counts the rowids loaded at opening plus this recordset's own inserts, minus its own deletions;
// rows that other programs add are not counted.
int Recordset::recordCount() const { return static_cast<int>(state_->rowids.size()); }
const std::vector<std::string>& Recordset::fieldNames() const { return state_->columns; }
std::optional<int> Recordset::fieldPosition(std::string_view name) const { return state_->findColumn(name); }
bool Recordset::hasCurrent() const { return state_->hasCurrent(); }

void Recordset::moveFirst() {
    if (state_->rowids.empty()) state_->fail("переход к первой записи: в таблице нет записей");
    state_->moved();
    state_->position = 0;
}

void Recordset::moveNext() {
    State& s = *state_;
    // After a deletion, position already names the following record, so moveNext only clears the
    // flag and does not advance.
    if (s.onDeleted) {
        s.moved();  // the record after the deleted one is already in place
        return;
    }
    if (s.position >= s.size()) s.fail("переход к следующей записи: записи кончились");
    s.moved();
    ++s.position;
}

void Recordset::movePrevious() {
    State& s = *state_;
    // Moving from 0 to -1 (before the first record) is allowed; moving from -1, or in an empty
    // table, throws. Example: with {2,5,9}, deleting 5 at position 1 leaves position 1 on 9, and
    // movePrevious then lands on 2.
    if (s.position < 0 || s.rowids.empty()) s.fail("переход к предыдущей записи: записи кончились");
    s.moved();
    --s.position;
}

void Recordset::moveLast() {
    if (state_->rowids.empty()) state_->fail("переход к последней записи: в таблице нет записей");
    state_->moved();
    state_->position = state_->size() - 1;
}

FieldValue Recordset::field(std::string_view name) const { return state_->read(state_->columnIndex(name)); }

FieldValue Recordset::field(int position) const {
    state_->checkPosition(position);
    return state_->read(position);
}

// Needs no current record and clears any changes set before.
void Recordset::addNew() {
    state_->pending = State::Pending::adding;
    std::fill(state_->changes.begin(), state_->changes.end(), std::nullopt);
}

void Recordset::edit() {
    state_->requireCurrent("правка записи");
    state_->pending = State::Pending::editing;
    std::fill(state_->changes.begin(), state_->changes.end(), std::nullopt);
}

void Recordset::setField(std::string_view name, const FieldValue& value) {
    state_->set(state_->columnIndex(name), value);
}

void Recordset::setField(int position, const FieldValue& value) {
    state_->checkPosition(position);
    state_->set(position, value);
}

void Recordset::update() {
    State& s = *state_;
    switch (s.pending) {
        // fail does not return, so this case never falls through into adding.
        case State::Pending::none: s.fail("сохранение записи без добавления или правки");
        case State::Pending::adding: s.insert(); break;
        case State::Pending::editing:
            s.requireCurrent("сохранение записи");
            s.change();
            break;
    }
    // Reached only when the write succeeded. After a throw the record stays pending, so its fields
    // can be changed and update called again.
    s.pending = State::Pending::none;
}

void Recordset::deleteCurrent() {
    State& s = *state_;
    s.requireCurrent("удаление записи");
    s.pending = State::Pending::none;
    const std::string doing = "не удалось удалить запись";
    {
        // The DELETE runs before the rowid leaves the list, so a failed delete leaves both the
        // table and the position as they were.
        const sqlite::StatementUse use(s.connection().prepare(
            "DELETE FROM " + sqlName(s.table) + " WHERE " + s.rowidName + "=?1", doing, s.table));
        if (sqlite3_bind_int64(use.get(), 1, s.rowids[s.position]) != SQLITE_OK)
            s.connection().fail(SQLITE_ERROR, doing, s.table);
        while (s.connection().step(use, doing, s.table)) {}
    }
    // A record some other program deleted first is just as gone.
    s.rowids.erase(s.rowids.begin() + s.position);
    // The record after the deleted one now sits at position, but hasCurrent stays false until a
    // move.
    s.onDeleted = true;
}

}  // namespace pelkora
