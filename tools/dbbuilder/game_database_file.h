// Writes the delivered game database and the word counts built into the program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dbbuilder/players_list.h"

namespace pelkora::builder {

struct ThemeWords {
    std::string_view wordTable;
    std::string_view workTable;
    std::vector<std::string> words;  // display forms, Windows-1251
};

// The word lists of the three themes from the folder of list files.
std::vector<ThemeWords> readThemeWords(const std::filesystem::path& folder);

// Builds the database beside output and then puts it in output's place, so
// output is never a half-written file: six word tables with the stored forms
// (each working table a full copy of its word table) and Players.
void writeGameDatabase(const std::filesystem::path& output, const std::vector<ThemeWords>& themes,
                       const std::vector<PlayersSourceRow>& players);

// The header with each word table's record count, in the order of the themes;
// throws BuildError when themes does not follow them.
std::string countsHeader(const std::vector<ThemeWords>& themes);

// Puts bytes in the file's place in one step.
void writeFileReplacing(const std::filesystem::path& output, std::string_view bytes);

// Copies from into to only when no file of that name exists yet; returns
// whether it copied. The player's own database is never replaced.
bool installIfMissing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace pelkora::builder
