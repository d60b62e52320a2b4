// A test's game database file, set up and looked at from outside the store:
// straight through SQLite, or through the record sets where a value must be
// stored as the game stores it. Each call opens the file, writes in one
// transaction and closes it again. The names say the encoding of the texts;
// a FieldValue's text is Windows-1251.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/field_value.h"

namespace pelkora {
class Recordset;
}

namespace pelkora::test {

// Runs SQL statements (UTF-8, as SQLite takes them); throws on failure.
void runSqlUtf8(const std::filesystem::path& database, std::string_view sql);

// Runs edit on the table opened whole, on its first record, and stores what it did in one transaction.
void editTable(const std::filesystem::path& database, std::string_view table,
               const std::function<void(Recordset&)>& edit);

// The Name field of every record of a table, in record order.
std::vector<FieldValue> readNames(const std::filesystem::path& database, std::string_view table);

// Replaces every record of a word or working table by these Names.
void writeNames(const std::filesystem::path& database, std::string_view table, const std::vector<FieldValue>& names);

// Replaces every record of a word or working table by these words, given in
// Windows-1251 or in UTF-8; capitals and hyphens are their own stored form.
void writeWordsCp1251(const std::filesystem::path& database, std::string_view table,
                      const std::vector<std::string_view>& words);
void writeWordsUtf8(const std::filesystem::path& database, std::string_view table,
                    const std::vector<std::string_view>& words);

// The number of records of a table.
int countRecords(const std::filesystem::path& database, std::string_view table);

// The eight fields of one row of Players as UTF-8 text (numbers too); nothing
// for a field without a value.
using PlayersRowUtf8 = std::array<std::optional<std::string>, 8>;

// Every row of Players, in the table's order.
std::vector<PlayersRowUtf8> readPlayersUtf8(const std::filesystem::path& database);

// Overwrites the rows of Players in order; their number must be the table's.
void writePlayersUtf8(const std::filesystem::path& database, const std::vector<PlayersRowUtf8>& rows);

// Puts these values into the field at scoreColumn of Players rows 1 to 3.
void writeScores(const std::filesystem::path& database, int scoreColumn, const std::array<FieldValue, 3>& rows);

// Another program holding a database: a child process that runs begin (say
// "BEGIN EXCLUSIVE") on the file and keeps what it took until release() or
// its own end, then rolls back and closes.
class OtherProgramLock {
public:
    OtherProgramLock(const std::filesystem::path& database, const char* begin);
    ~OtherProgramLock() { release(); }
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    bool locked() const { return locked_; }
    void release();

private:
    int child_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

}  // namespace pelkora::test
