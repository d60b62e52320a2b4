#include "tests/rules/game_with_database.h"

#include <filesystem>
#include <memory>

#include "platform/record_set.h"
#include "rules/game_setup.h"

namespace pelkora::test {

namespace {
std::shared_ptr<Database> OpenCopy() { return Database::open(std::filesystem::current_path() / "pelbase.mdb"); }
}  // namespace

std::vector<FieldValue> ReadNames(std::string_view table) {
    auto database = OpenCopy();
    auto records = database->openRecordset(table);
    std::vector<FieldValue> names;
    for (; records->hasCurrent(); records->moveNext()) names.push_back(records->field("Name"));
    return names;
}

void WriteNames(std::string_view table, const std::vector<FieldValue>& names) {
    auto database = OpenCopy();
    Transaction transaction(*database);  // one write to the file, not one per record
    auto records = database->openRecordset(table);
    for (int left = records->recordCount(); left > 0; --left) {
        records->moveFirst();
        records->deleteCurrent();
    }
    for (const FieldValue& name : names) {
        records->addNew();
        records->setField("Name", name);
        records->update();
    }
    transaction.commit();
}

void WriteWords(std::string_view table, const std::vector<std::string_view>& words) {
    std::vector<FieldValue> names;
    for (std::string_view word : words) names.emplace_back(std::string(word));
    WriteNames(table, names);
}

void WriteScores(int scoreColumn, const std::array<FieldValue, 3>& rows) {
    auto database = OpenCopy();
    auto players = database->openRecordset("Players");
    for (const FieldValue& value : rows) {
        players->edit();
        players->setField(scoreColumn, value);
        players->update();
        players->moveNext();
    }
}

GameWithDatabase::GameWithDatabase() { SetStartValues(g); }

}  // namespace pelkora::test
