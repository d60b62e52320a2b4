// The store on the delivered database: the open every operation makes, the
// refill of the longest list, the read-and-delete of a draw and the checks
// made before the main window is shown.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "expected_word_counts.h"
#include "game/database_layout.h"
#include "game/settings_tables.h"
#include "store/game_database.h"
#include "store/startup_checks.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_startup_messages.h"
#include "tests/support/test_database.h"

namespace pelkora::test {
namespace {

using test::GameFolder;

// The theme with the longest word list, as delivered.
const ThemeRow& longestTheme() {
    const auto most = std::max_element(kExpectedWordCounts.begin(), kExpectedWordCounts.end());
    return kThemes[static_cast<std::size_t>(most - kExpectedWordCounts.begin())];
}

GameState stateFor(const ThemeRow& theme) {
    GameState g;
    g.wordTable = std::string(theme.wordTable);
    g.workTable = std::string(theme.workTable);
    return g;
}

void OpenAndClose(benchmark::State& state) {
    GameFolder folder;
    GameState g = stateFor(kThemes[0]);
    for (auto _ : state) {
        OpenGameDatabase(g);
        CloseGameDatabase(g);
    }
}
BENCHMARK(OpenAndClose)->Unit(benchmark::kMicrosecond);

void RefillLongestList(benchmark::State& state) {
    GameFolder folder;
    const ThemeRow& theme = longestTheme();
    GameState g = stateFor(theme);
    const std::string empty = "DELETE FROM " + std::string(theme.workTable);
    for (auto _ : state) {
        state.PauseTiming();
        runSqlUtf8(folder.database(), empty);
        state.ResumeTiming();
        RefillWorkTable(g);
    }
    OpenGameDatabase(g);
    state.counters["words"] = g.workRecordset->recordCount();
    CloseGameDatabase(g);
}
BENCHMARK(RefillLongestList)->Unit(benchmark::kMillisecond);

// What a draw does with the database: open, count, walk to a record, read
// its word, delete it, close; the list is refilled, untimed, when it runs out.
void DrawReadAndDelete(benchmark::State& state) {
    GameFolder folder;
    GameState g = stateFor(longestTheme());
    for (auto _ : state) {
        state.PauseTiming();
        RefillWorkTable(g);
        const int pick = static_cast<int>(g.random() % 64);
        state.ResumeTiming();
        OpenGameDatabase(g);
        const int count = g.workRecordset->recordCount();
        for (int i = 0; i < pick % count; ++i) g.workRecordset->moveNext();
        benchmark::DoNotOptimize(g.workRecordset->field(kWordField));
        g.workRecordset->deleteCurrent();
        CloseGameDatabase(g);
    }
}
BENCHMARK(DrawReadAndDelete)->Unit(benchmark::kMicrosecond);

// Every check of a start that passes, on the delivered database.
void StartUpChecks(benchmark::State& state) {
    GameFolder folder;
    for (auto _ : state) {
        GameState g = stateFor(kThemes[0]);
        RecordingStartupMessages messages;
        CheckRequiredFiles(g, messages);
        if (g.startupFailed || !messages.shown.empty()) state.SkipWithError("the start-up checks failed");
    }
}
BENCHMARK(StartUpChecks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelkora::test

BENCHMARK_MAIN();
