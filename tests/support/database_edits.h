// Writes straight into a game database file to set up a case, through the
// same record sets the store uses; each write is one transaction.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/field_value.h"

namespace pelkora::testing {

// Replaces every record of a word or working table by these Names (Windows-1251 texts).
void WriteNames(const std::filesystem::path& database, std::string_view table, const std::vector<FieldValue>& names);

// Words of capitals and hyphens, Windows-1251, which stand for themselves in the stored form.
void WriteWords(const std::filesystem::path& database, std::string_view table,
                const std::vector<std::string_view>& words);

}  // namespace pelkora::testing
