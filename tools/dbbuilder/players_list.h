// The first contents of the best-players table: three rows, best first.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/database_layout.h"

namespace pelkora::builder {

struct PlayersSourceRow {
    std::array<std::string, kNameToScore> names;  // Windows-1251, in the order of the name fields
    std::array<std::int32_t, kNameToScore> scores;
};

// Lines of the names and then the scores of the fields of kPlayersFields,
// separated by ';'; '#' starts a comment line and blank lines are skipped.
// Throws BuildError naming source and line unless there are exactly
// kPlayersRows rows, names of at most kPlayersNameLength characters and every
// score column best first.
std::vector<PlayersSourceRow> parsePlayers(std::string_view utf8, std::string_view source);

std::vector<PlayersSourceRow> readPlayers(const std::filesystem::path& file);

}  // namespace pelkora::builder
