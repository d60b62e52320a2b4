/*
 * Gives tests read and write access to the database file named kDatabaseName in the current
 * directory. Names are read row by row from a table's Name field. Names and words are written
 * through the shared test database edits. Scores go into consecutive Players rows inside one
 * transaction. The fixture constructor only puts the game at its start values.
 */
#include "tests/rules/game_with_database.h"

#include <filesystem>
#include <memory>

#include "game/game_files.h"
#include "platform/record_set.h"
#include "rules/game_setup.h"
#include "tests/support/database_edits.h"

namespace pelkora::test {

namespace {
std::filesystem::path CopyPath() { return std::filesystem::current_path() / kDatabaseName; }
std::shared_ptr<Database> OpenCopy() { return Database::open(CopyPath()); }
}  // namespace

std::vector<FieldValue> ReadNames(std::string_view table) {
    auto database = OpenCopy();
    auto records = database->openRecordset(table);
    std::vector<FieldValue> names;
    for (; records->hasCurrent(); records->moveNext()) names.push_back(records->field("Name"));
    return names;
}

void WriteNames(std::string_view table, const std::vector<FieldValue>& names) {
    test::WriteNames(CopyPath(), table, names);
}

void WriteWords(std::string_view table, const std::vector<std::string_view>& words) {
    test::WriteWords(CopyPath(), table, words);
}

// Each value goes into the given score column of the next Players row, in row order. All three are
// committed together at the end.
void WriteScores(int scoreColumn, const std::array<FieldValue, 3>& rows) {
    auto database = OpenCopy();
    Transaction transaction(*database);
    auto players = database->openRecordset("Players");
    for (const FieldValue& value : rows) {
        players->edit();
        players->setField(scoreColumn, value);
        players->update();
        players->moveNext();
    }
    transaction.commit();
}

GameWithDatabase::GameWithDatabase() { SetStartValues(g); }

}  // namespace pelkora::test
