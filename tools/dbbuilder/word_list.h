// A theme's word list: one word a line, UTF-8, in capitals.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_view.h"

namespace pelkora::builder {

inline constexpr std::size_t kShortestWord = 2;
inline constexpr std::size_t kLongestWord = kCellCount;  // one letter cell per character

// The words of a list in its order, as Windows-1251 display forms. Throws
// BuildError naming source and line for a word that is not kShortestWord to
// kLongestWord of the capitals А..Я (Й included, no Ё) and hyphens, and for a
// repeated word.
std::vector<std::string> parseWordList(std::string_view utf8, std::string_view source);

std::vector<std::string> readWordList(const std::filesystem::path& file);

}  // namespace pelkora::builder
