// Where the letter cells stand on the play panel, in twips. Each cell stands
// kCellStep right of the one before: the row starts at kFirstCellLeft at
// load and when a game is reset, at kWordStartLeft by the word's length while
// a word is played, and cells parked out of sight go on from where the last
// row ended.
#pragma once

#include <array>

#include "game/game_view.h"

namespace pelkora {

inline constexpr int kFirstCellLeft = 240;
inline constexpr int kCellStep = 480;
inline constexpr int kCellTopAtLoad = 1080;
inline constexpr int kParkedCellTop = 1320;
inline constexpr int kWordCellTop = 1900;

// Left of a word's first cell by the word's length; 0 where the table gives nothing.
inline constexpr auto kWordStartLeft =
    std::to_array<int>({0, 0, 3120, 2880, 2640, 2400, 2160, 1920, 1680, 1440, 1200, 960, 720, 420, 180});
static_assert(kWordStartLeft.size() == kCellCount + 1, "a place for every length up to a cell for each letter");

}  // namespace pelkora
