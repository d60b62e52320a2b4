/*
 * Helpers of StoreTest that look at the database file from outside the store. storedNames reads a
 * table's word field in rowid order over its own SQLite connection and turns each value from UTF-8
 * into Windows-1251. openHandlesOnDatabase counts this process's descriptors that resolve to the
 * database file.
 */
#include "tests/store/store_fixture.h"

#include <stdexcept>

#include "game/game_files.h"
#include "platform/cp1251.h"
#include "platform/sqlite_handle.h"
#include "store/game_database.h"

namespace pelkora::test {

std::vector<std::string> StoreTest::storedNames(std::string_view table) const {
    sqlite3* rawDb = nullptr;
    // Read-write, as the game opens it: a journal left by a killed writer is rolled back first.
    const int opened = sqlite3_open_v2(folder.file(kDatabaseName).c_str(), &rawDb, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the result is checked, so a connection handed back together with a failure
    // code is still owned.
    const sqlite::ConnectionHandle db(rawDb);
    if (opened != SQLITE_OK) throw std::runtime_error("cannot open the test database");
    const std::string sql = "SELECT " + std::string(kWordField) + " FROM " + std::string(table) + " ORDER BY rowid";
    sqlite3_stmt* rawStatement = nullptr;
    int code = sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr);
    const sqlite::StatementHandle statement(rawStatement);
    std::vector<std::string> names;
    // code is reset to SQLITE_OK after each row, so the loop ends on SQLITE_DONE at the end of the
    // table; a failed prepare or step leaves another code, which is thrown below.
    while (code == SQLITE_OK && (code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // A NULL field reads as empty; a value not in Windows-1251 becomes a marker string instead
        // of failing the read.
        names.push_back(cp1251::fromUtf8(text ? text : "").value_or("<not Windows-1251>"));
        code = SQLITE_OK;
    }
    if (code != SQLITE_DONE)
        throw std::runtime_error("reading " + std::string(table) + ": " + sqlite3_errmsg(db.get()));
    return names;
}

int StoreTest::openHandlesOnDatabase() const {
    // Canonical, since the links in /proc/self/fd point at resolved absolute paths; this throws if
    // the file is gone.
    const auto database = std::filesystem::canonical(folder.file(kDatabaseName));
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        // Links that cannot be read, such as a descriptor closed during the walk, are skipped.
        if (!error && target == database) ++count;
    }
    return count;
}

}  // namespace pelkora::test
