/*
 * Each menu choice copies its row's values into the game state and moves the submenu's check mark
 * onto the chosen item, then runs whatever the new values call for. A new game resets the state
 * and then asks for a portrait.
 */
#include "rules/settings_choice.h"

#include "rules/game_setup.h"
#include "rules/player_input.h"
#include "store/game_database.h"

namespace pelkora {

namespace {

// Every item of the submenu gets its mark, so exactly one stays checked
// whatever the marks were before.
template <typename Row, std::size_t N>
void CheckOnly(GameView& view, const std::array<Row, N>& rows, MenuItem chosen) {
    for (const Row& row : rows) view.SetMenuChecked(row.item, row.item == chosen);
}

}  // namespace

void ChooseDifficulty(GameState& g, GameView& view, const DifficultyRow& row) {
    g.difficultyName = std::string(row.caption);
    g.scoreColumn = row.scoreColumn;
    g.triesPerWord = row.triesPerWord;
    g.pointsPerLetter = row.pointsPerLetter;
    CheckOnly(view, kDifficulties, row.item);
}

void ChooseTheme(GameState& g, GameView& view, const ThemeRow& row) {
    CheckOnly(view, kThemes, row.item);
    g.themeName = std::string(row.caption);
    g.workTable = std::string(row.workTable);
    g.wordTable = std::string(row.wordTable);
    // This comes after both table names are taken over, so any refill works on the newly chosen
    // theme's tables.
    RefillWorkTable(g);
}

void ChooseMode(GameState& g, GameView& view, const ModeRow& row) {
    CheckOnly(view, kModes, row.item);
    g.modeName = std::string(row.caption);
    g.extraWords = row.extraWords;
    // extraWords is set before the recount and the portraits run.
    ComputeLevelSize(g, view);
    ShowModeGirls(g, view);
}

void NewGame(GameState& g, GameView& view) {
    ResetGame(g, view);
    AskForPortrait(view);
}

}  // namespace pelkora
