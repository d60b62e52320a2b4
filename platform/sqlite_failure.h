// What a failed SQLite call tells the player: a Russian description of the
// result code, naming the database file, or its folder where the folder is at
// fault. SQLite's own English text never reaches the player.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelkora {

// "База данных «file»: doing: what is wrong." for a fault of the file, or
// "База данных «file», таблица table: doing: what is wrong." when a table is
// named; "Папка «folder» базы данных «file»: doing: what is wrong." for one of
// the folder SQLite keeps the file's journal in, which for a symbolic link is
// the folder of the file it leads to. code may be a primary or an extended
// result code; a rule of a table that a record breaks (NOT NULL, CHECK,
// UNIQUE, a trigger's RAISE) is named in words, with the fields that SQLite's
// own message (sqliteMessage, never shown) names for it.
std::string describeSqliteFailure(int code, const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view doing, std::string_view table = {},
                                  std::string_view sqliteMessage = {});

// "База данных «file», таблица table: what is wrong." for a fault of one table.
std::string describeTableFault(const std::filesystem::path& file, std::string_view table, std::string_view what);

}  // namespace pelkora
