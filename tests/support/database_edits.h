// Writes straight into a game database file to set up a case, through the
// same record sets the store uses; each write is one transaction.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/field_value.h"

namespace pelkora {
class Recordset;
}

namespace pelkora::test {

// Runs edit on the table opened whole, on its first record, and stores what it did in one transaction.
void EditTable(const std::filesystem::path& database, std::string_view table,
               const std::function<void(Recordset&)>& edit);

// Replaces every record of a word or working table by these Names (Windows-1251 texts).
void WriteNames(const std::filesystem::path& database, std::string_view table, const std::vector<FieldValue>& names);

// Words of capitals and hyphens, Windows-1251, which stand for themselves in the stored form.
void WriteWords(const std::filesystem::path& database, std::string_view table,
                const std::vector<std::string_view>& words);

}  // namespace pelkora::test
