// How long a key press and a word draw take, with the recording view.
#include <benchmark/benchmark.h>

#include <string_view>

#include "platform/cp1251.h"
#include "rules/game_setup.h"
#include "rules/word_play.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_game_view.h"

namespace pelkora {
namespace {

void LayOut(GameState& g, RecordingGameView& view, std::string_view word) {
    g.wordLength = int(word.size());
    for (int i = 0; i < g.wordLength; ++i) {
        view.SetCellVisible(i, true);
        view.SetCellFaceUp(i, false);
        view.SetCellText(i, word.substr(i, 1));
    }
}

// A press on a 14-letter word: key "А" turns up three cells, key "Ы" none.
void BM_KeyPress(benchmark::State& state, std::string_view key) {
    GameState g;
    SetStartValues(g);
    g.stage = Playing;
    g.wordsLeft = 5;
    RecordingGameView view;
    LayOut(g, view, "АЛМА-АТА-ДОНСК"_cp);
    for (auto _ : state) {
        g.triesLeft = 1000;
        g.lettersShown = 0;
        g.letterCode = static_cast<std::uint8_t>(key[0]);
        GuessLetter(g, view);
        view.clearLog();
        benchmark::DoNotOptimize(g.score);
    }
}
BENCHMARK_CAPTURE(BM_KeyPress, hit_three_cells, "А"_cp);
BENCHMARK_CAPTURE(BM_KeyPress, miss, "Ы"_cp);

// A draw from the delivered database in a temporary game folder; the working
// table runs down and is refilled on the way, as in play.
void BM_DrawNewWord(benchmark::State& state) {
    pelkora::testing::GameFolder folder;
    GameState g;
    SetStartValues(g);
    RecordingGameView view;
    for (auto _ : state) {
        g.lettersShown = 0;
        DrawNewWord(g, view);
        view.clearLog();
        benchmark::DoNotOptimize(g.wordLength);
    }
}
BENCHMARK(BM_DrawNewWord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelkora

BENCHMARK_MAIN();
