#include "store/startup_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "expected_word_counts.h"
#include "game/database_layout.h"
#include "game/game_files.h"
#include "game/settings_tables.h"
#include "platform/cp1251.h"
#include "store/best_players.h"
#include "store/game_database.h"
#include "store/program_files.h"

namespace pelkora {

namespace {

// Tested in this order, every one in every run.
constexpr auto kRequiredFiles = [] {
    constexpr auto kFirst = std::to_array<std::string_view>({kDatabaseName, kHelpFileName, kProgramName});
    std::array<std::string_view, kFirst.size() + kMusicFiles.size()> files{};
    std::copy(kMusicFiles.begin(), kMusicFiles.end(), std::copy(kFirst.begin(), kFirst.end(), files.begin()));
    return files;
}();

constexpr std::string_view kMissingComponent =
    "Отсутствует необходимый компонент.\r\n"
    "Попробуйте переустановить программу."_cp;

// The file and the program by their names, ASCII and so the same in Windows-1251.
std::string changedDatabaseMessage() {
    const std::string first = std::string("Файл "_cp) + std::string(kDatabaseName) +
                              std::string(" был подвержен недопустимым изменениям без ведома программы "_cp) +
                              std::string(kProgramName) + ".";
    constexpr std::string_view second =
        "Корректная работы программы не гарантируется. Рекомендуется переустановить программу."_cp;
    return first + std::string(kLineBreak) + std::string(second);
}

static_assert(kExpectedWordCounts.size() == kThemes.size(), "one word count for each theme");

// A check whose StoreError refuses the start: startupFailed is set and the
// error goes on to the caller, who shows it.
template <typename Check>
void refuseAtStartOnError(GameState& g, Check check) {
    try {
        check();
    } catch (const StoreError&) {
        g.startupFailed = true;
        throw;
    }
}

// The best-players table as its readers check it and as the name entry
// writes it, so that a damaged one is refused now and not after the game
// that it would end.
void checkPlayersAtStart(GameState& g) {
    refuseAtStartOnError(g, [&] { TryWriteBestPlayers(g); });
}

// Every theme's refill tried and rolled back, so that a working table that
// cannot take its words is refused now and not when its list runs out in the
// middle of a game. wordTable is left at the last word table, as the word
// table check leaves it; workTable is given back.
void checkWorkTablesAtStart(GameState& g) {
    const std::string workTable = g.workTable;
    refuseAtStartOnError(g, [&] {
        for (const ThemeRow& theme : kThemes) {
            g.wordTable = std::string(theme.wordTable);
            g.workTable = std::string(theme.workTable);
            TryRefillWorkTable(g);
        }
    });
    g.workTable = workTable;
}

}  // namespace

void CheckRequiredFiles(GameState& g, StartupMessages& messages) {
    FileSystem& files = ProgramFileSystem(g);
    for (const std::string_view name : kRequiredFiles)
        if (!files.FileExists(PathInCurrentFolder(name))) g.startupFailed = true;
    if (g.startupFailed) {
        messages.ShowStartupFailure(kMissingComponent);
        return;
    }
    CheckWordTables(g, messages);
    if (g.startupFailed) return;
    checkPlayersAtStart(g);
    checkWorkTablesAtStart(g);
}

void CheckWordTables(GameState& g, StartupMessages& messages) {
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        g.wordTable = std::string(kThemes[i].wordTable);
        OpenGameDatabase(g);
        if (g.wordRecordset->recordCount() != kExpectedWordCounts[i]) g.startupFailed = true;
    }
    CloseGameDatabase(g);
    if (g.startupFailed) messages.ShowStartupFailure(changedDatabaseMessage());
}

}  // namespace pelkora
