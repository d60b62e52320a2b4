#include "tests/store/store_fixture.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/cp1251.h"

namespace pelkora::testing {

std::vector<std::string> StoreTest::storedNames(std::string_view table) const {
    sqlite3* db = nullptr;
    // Read-write, as the game opens it: a journal left by a killed writer is rolled back first.
    if (sqlite3_open_v2(folder.file("pelbase.mdb").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the test database");
    const std::string sql = "SELECT Name FROM " + std::string(table) + " ORDER BY rowid";
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> names;
    int code = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        names.push_back(cp1251::fromUtf8(text ? text : "").value_or("<not Windows-1251>"));
        code = SQLITE_OK;
    }
    const std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (code != SQLITE_DONE) throw std::runtime_error("reading " + std::string(table) + ": " + error);
    return names;
}

int StoreTest::openHandlesOnDatabase() const {
    const auto database = std::filesystem::canonical(folder.file("pelbase.mdb"));
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target == database) ++count;
    }
    return count;
}

}  // namespace pelkora::testing
