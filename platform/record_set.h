// The record operations the game performs on its database, on SQLite: one
// table opened whole as a record set, records in the order they were added,
// less the deleted ones; a deleted record is gone at once for every later
// operation, and every stored change is in the file at once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/field_value.h"
#include "platform/store_error.h"

namespace pelkora {

class Recordset;

// An open database file. Opened read-write and never created; throws
// StoreError naming the file when it is missing, not a database or locked
// past a few seconds.
class Database : public std::enable_shared_from_this<Database> {
public:
    static std::shared_ptr<Database> open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens a table whole, positioned on its first record (none when empty).
    // Throws StoreError when the table does not exist.
    std::unique_ptr<Recordset> openRecordset(std::string_view table);

    const std::filesystem::path& file() const { return file_; }
    struct Connection;  // the sqlite3 handle with its cached statements

private:
    Database(std::filesystem::path file, std::unique_ptr<Connection> connection);
    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    friend class Recordset;
};

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    int recordCount() const;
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
