// The record operations the game performs on its database, on SQLite: one
// table opened whole as a record set, records in the order they were added,
// less the deleted ones; a deleted record is gone at once for every later
// operation, and every stored change is in the file at once.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/field_value.h"
#include "platform/store_error.h"

namespace pelkora {

class Recordset;

// How long an operation waits for another program that holds the file locked.
inline constexpr std::chrono::milliseconds kBusyWait{3000};

// An open database file. Opened read-write and never created; throws
// StoreError naming the file when it is missing, empty, not a database,
// locked past a few seconds or not writable, or naming its folder when the
// folder cannot take the journal that every write makes beside the file (for
// a symbolic link, beside the file it leads to).
class Database : public std::enable_shared_from_this<Database> {
public:
    static std::shared_ptr<Database> open(const std::filesystem::path& file,
                                          std::chrono::milliseconds busyWait = kBusyWait);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens a table whole, positioned on its first record (none when empty).
    // Throws StoreError when the table does not exist or keeps no record
    // numbers (WITHOUT ROWID).
    std::unique_ptr<Recordset> openRecordset(std::string_view table);

    const std::filesystem::path& file() const;
    struct Connection;  // the sqlite3 handle with its cached statements

private:
    explicit Database(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
    friend class Recordset;
    friend class Transaction;
};

// Changes made while it lives reach the file together at commit(), or not at
// all: at rollback(), or when it goes uncommitted (an exception on the way).
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    Database& database_;
    bool open_ = true;
};

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    int recordCount() const;
    // The table's field names (UTF-8, as SQLite keeps them) in their column order.
    const std::vector<std::string>& fieldNames() const;
    // The 0-based position of the field of that name (UTF-8), in any case of
    // the letters A to Z, as every lookup by name finds it; nothing when none.
    std::optional<int> fieldPosition(std::string_view name) const;
    // True while a record is current.
    bool hasCurrent() const;

    void moveFirst();
    void moveNext();      // after the last record none is current
    void movePrevious();  // before the first record none is current
    void moveLast();

    FieldValue field(std::string_view name) const;
    FieldValue field(int position) const;  // 0-based, in the table's column order

    void addNew();  // starts a new record; it joins the table at update()
    void edit();    // starts a change of the current record
    void setField(std::string_view name, const FieldValue& value);
    void setField(int position, const FieldValue& value);
    void update();  // stores the record being added or edited; the current record stays
    void deleteCurrent();

    struct State;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace pelkora
