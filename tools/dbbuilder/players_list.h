// The first contents of the best-players table: three rows, best first.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelkora::builder {

struct PlayersSourceRow {
    std::array<std::string, 4> names;  // Windows-1251, difficulties from the hardest
    std::array<std::int32_t, 4> scores;
};

// Lines of four names and four scores separated by ';'; '#' starts a comment
// line and blank lines are skipped. Throws BuildError naming source and line
// unless there are exactly three rows, names of at most 20 characters and
// every score column best first.
std::vector<PlayersSourceRow> parsePlayers(std::string_view utf8, std::string_view source);

std::vector<PlayersSourceRow> readPlayers(const std::filesystem::path& file);

}  // namespace pelkora::builder
