// How long a key press and a word draw take. The key press runs against a
// view that only keeps the cells' letters, so the rules alone are timed.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/cp1251.h"
#include "rules/game_setup.h"
#include "rules/word_play.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {
namespace {

// Keeps the cells' letters, which the rules read back; every other operation does nothing.
class LettersOnlyView : public GameView {
public:
    void SetCellText(int cell, std::string_view text) override { cells_.at(std::size_t(cell)) = std::string(text); }
    std::string CellText(int cell) const override { return cells_.at(std::size_t(cell)); }
    void SetCellFaceUp(int, bool) override {}
    void PlaceCell(int, int, int) override {}
    void SetCellVisible(int, bool) override {}
    void ShowTriesLeft(int) override {}
    void ShowWordsLeft(int) override {}
    void ShowScore(int) override {}
    void ShowSettings(std::string_view, std::string_view, std::string_view) override {}
    void SetPanelVisible(Panel, bool) override {}
    void SetKeysEnabled(bool) override {}
    void SetCancelEnabled(bool) override {}
    void SetContinueEnabled(bool) override {}
    void SetPortraitsEnabled(bool) override {}
    void SetPortraitVisible(int, bool) override {}
    void SetPortraitRaised(int, bool) override {}
    void SetMessage(std::string_view, int) override {}
    void OpenNameEntry(int) override {}
    void SetSettingsMenusEnabled(bool) override {}
    void SetMenuChecked(MenuItem, bool) override {}
    void SetMenuEnabled(MenuItem, bool) override {}
    void SetWindowMinimised(bool) override {}
    void SetWindowEnabled(bool) override {}
    void AppendHelpText(std::string_view) override {}

private:
    std::array<std::string, kCellCount> cells_;
};

// A press on a 14-letter word: key "А" turns up three cells, key "Ы" none.
void BM_KeyPress(benchmark::State& state, std::string_view key) {
    GameState g;
    SetStartValues(g);
    g.stage = Playing;
    g.wordsLeft = 5;
    LettersOnlyView view;
    const std::string_view word = "КАЗАНЬ-НА-ДОНУ"_cp;
    g.wordLength = int(word.size());
    for (int i = 0; i < g.wordLength; ++i) view.SetCellText(i, word.substr(std::size_t(i), 1));
    for (auto _ : state) {
        g.triesLeft = 1000;
        g.lettersShown = 0;
        g.letterCode = static_cast<std::uint8_t>(key[0]);
        GuessLetter(g, view);
        benchmark::DoNotOptimize(g.score);
    }
}
BENCHMARK_CAPTURE(BM_KeyPress, hit_three_cells, "А"_cp);
BENCHMARK_CAPTURE(BM_KeyPress, miss, "Ы"_cp);

// A draw from the delivered database in a temporary game folder; the working
// table runs down and is refilled on the way, as in play.
void BM_DrawNewWord(benchmark::State& state) {
    pelkora::test::GameFolder folder;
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
}  // namespace pelkora::test

BENCHMARK_MAIN();
