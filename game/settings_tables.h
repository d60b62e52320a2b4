// The fixed rows of the three settings: difficulty, mode and theme.
#pragma once

#include <array>
#include <string_view>

#include "game/database_layout.h"
#include "game/game_view.h"
#include "platform/cp1251.h"

namespace pelkora {

struct DifficultyRow {
    std::string_view caption;  // Windows-1251
    MenuItem item;
    int triesPerWord;
    int pointsPerLetter;
    int scoreColumn;  // position of the score field in a Players row; the name field is kNameToScore before
};

struct ModeRow {
    std::string_view caption;
    MenuItem item;
    int extraWords;
    int firstPortrait;  // the mode shows kPortraitsPerMode portraits from this one on
};

struct ThemeRow {
    std::string_view caption;
    MenuItem item;
    std::string_view wordTable;
    std::string_view workTable;
};

// In the order of their menus.
inline constexpr std::array<DifficultyRow, 4> kDifficulties{{
    {"Даун"_cp, MenuItem::daun, 8, 5, 7},
    {"Студент"_cp, MenuItem::medim, 6, 10, 6},
    {"Крутой"_cp, MenuItem::yaman, 4, 15, 5},
    {"Интеллектуал"_cp, MenuItem::vundr, 3, 20, 4},
}};
// Each difficulty has a name field and a score field of its own in Players.
static_assert(kDifficulties.size() == std::size_t(kNameToScore), "one name and one score field for each difficulty");
static_assert([] {
    std::array<bool, kNameToScore> taken{};
    for (const DifficultyRow& row : kDifficulties) {
        const int name = row.scoreColumn - kNameToScore;
        if (name < 0 || name >= kNameToScore || taken[std::size_t(name)]) return false;
        taken[std::size_t(name)] = true;
    }
    return true;
}());
// The best-players panel shows every row of Players for each difficulty.
inline constexpr int kBestPlayersLineCount = int(kDifficulties.size()) * kPlayersRows;

// In the order in which a game moves on from one to the next.
inline constexpr std::array<ModeRow, 3> kModes{{
    {"Модель"_cp, MenuItem::model, 0, 0},
    {"Норма"_cp, MenuItem::norma, 3, 10},
    {"Стерва"_cp, MenuItem::strva, 6, 20},
}};
// The modes share the portraits out in order, kPortraitsPerMode each.
static_assert(kModes.size() * kPortraitsPerMode == kPortraitCount);
static_assert([] {
    for (std::size_t i = 0; i < kModes.size(); ++i)
        if (kModes[i].firstPortrait != static_cast<int>(i) * kPortraitsPerMode) return false;
    return true;
}());

inline constexpr std::array<ThemeRow, 3> kThemes{{
    {"Города"_cp, MenuItem::citys, "WordCity", "WorkCity"},
    {"Имена"_cp, MenuItem::imena, "WordName", "WorkName"},
    {"Страны"_cp, MenuItem::strana, "WordStran", "WorkStran"},
}};

// The settings every run starts with, and the music on.
inline constexpr const ModeRow& kStartMode = kModes[0];
inline constexpr const DifficultyRow& kStartDifficulty = kDifficulties[1];
inline constexpr const ThemeRow& kStartTheme = kThemes[0];
inline constexpr bool kMusicOnAtStart = true;

// The row whose caption is exactly the given one, if any.
template <typename Row, std::size_t N>
constexpr const Row* findByCaption(const std::array<Row, N>& rows, std::string_view caption) {
    for (const Row& row : rows)
        if (row.caption == caption) return &row;
    return nullptr;
}

// The row a menu item stands for, if it is one of this table's items.
template <typename Row, std::size_t N>
constexpr const Row* findByItem(const std::array<Row, N>& rows, MenuItem item) {
    for (const Row& row : rows)
        if (row.item == item) return &row;
    return nullptr;
}

// The caption of a settings item, from its row; empty for any other item.
constexpr std::string_view settingCaption(MenuItem item) {
    if (const DifficultyRow* row = findByItem(kDifficulties, item)) return row->caption;
    if (const ModeRow* row = findByItem(kModes, item)) return row->caption;
    if (const ThemeRow* row = findByItem(kThemes, item)) return row->caption;
    return {};
}

// The menus as the main window is loaded: the start settings checked, the
// modes a game has not reached yet and the music's switch that is not in
// force disabled.
constexpr bool checkedAtStart(MenuItem item) {
    return item == kStartMode.item || item == kStartDifficulty.item || item == kStartTheme.item;
}
constexpr bool enabledAtStart(MenuItem item) {
    if (findByItem(kModes, item) != nullptr) return item == kStartMode.item;
    if (item == MenuItem::finpl) return !kMusicOnAtStart;
    if (item == MenuItem::rndpl) return kMusicOnAtStart;
    return true;
}

// The portraits as the main window is loaded: the start mode's are shown.
constexpr bool visibleAtStart(int portrait) {
    return portrait >= kStartMode.firstPortrait && portrait < kStartMode.firstPortrait + kPortraitsPerMode;
}

}  // namespace pelkora
