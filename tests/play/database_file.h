// Direct access to a game folder's pelbase.mdb beside the game's own store, so
// that tests see and set what is really in the file.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelkora::test {

// The eight fields of one row as UTF-8 text; nothing for a field without a value.
using PlayersFileRow = std::array<std::optional<std::string>, 8>;

// Every row of Players, in the table's order.
std::vector<PlayersFileRow> ReadPlayersFile(const std::filesystem::path& database);

// Overwrites the rows in order with the given values (UTF-8 text or numbers as text).
void WritePlayersFile(const std::filesystem::path& database, const std::vector<PlayersFileRow>& rows);

// The number of records of a table.
int CountRecords(const std::filesystem::path& database, const std::string& table);

// Replaces the records of a word or working table by these words (UTF-8;
// capitals and hyphens are their own stored form).
void WriteWords(const std::filesystem::path& database, const std::string& table, const std::vector<std::string>& words);

}  // namespace pelkora::test
