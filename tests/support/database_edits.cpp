/*
 * Test setup that writes into a game database through the platform's Database and Recordset.
 * EditTable opens the file, starts one transaction, opens one recordset, runs the caller's edit
 * and commits. WriteNames empties the table and adds one record per Name; WriteWords wraps plain
 * texts as FieldValues for it.
 */
#include "tests/support/database_edits.h"

#include <string>

#include "platform/record_set.h"

namespace pelkora::test {

void EditTable(const std::filesystem::path& database, std::string_view table,
               const std::function<void(Recordset&)>& edit) {
    auto file = Database::open(database);
    Transaction transaction(*file);  // one write to the file, not one per record
    auto records = file->openRecordset(table);
    edit(*records);
    transaction.commit();
}

void WriteNames(const std::filesystem::path& database, std::string_view table, const std::vector<FieldValue>& names) {
    EditTable(database, table, [&](Recordset& records) {
        // The count is read once, and each pass deletes the current first record, so exactly as
        // many records go as there were.
        for (int left = records.recordCount(); left > 0; --left) {
            records.moveFirst();
            records.deleteCurrent();
        }
        // Records are added in the order of names.
        for (const FieldValue& name : names) {
            records.addNew();
            records.setField("Name", name);
            records.update();
        }
    });
}

void WriteWords(const std::filesystem::path& database, std::string_view table,
                const std::vector<std::string_view>& words) {
    std::vector<FieldValue> names;
    for (std::string_view word : words) names.emplace_back(std::string(word));
    WriteNames(database, table, names);
}

}  // namespace pelkora::test
