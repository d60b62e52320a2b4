#include "rules/game_end.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/database_layout.h"
#include "game/settings_tables.h"
#include "game/start_message.h"
#include "platform/cp1251.h"
#include "rules/game_setup.h"
#include "store/game_database.h"
#include "store/players_check.h"

namespace pelkora {

namespace {

// One menu operation of a mode change: enable or check an item when the game
// leaves the mode whose item is `leaving` for the next (the last for the first).
struct MenuStep {
    MenuItem leaving;
    bool check;  // false: SetMenuEnabled
    MenuItem item;
    bool on;
};

// Each change's operations in their order.
constexpr auto kModeChanges = std::to_array<MenuStep>({
    {MenuItem::model, false, MenuItem::norma, true},
    {MenuItem::model, true, MenuItem::model, false},
    {MenuItem::model, true, MenuItem::norma, true},
    {MenuItem::norma, false, MenuItem::strva, true},
    {MenuItem::norma, true, MenuItem::strva, true},
    {MenuItem::norma, true, MenuItem::norma, false},
    {MenuItem::strva, true, MenuItem::model, true},
    {MenuItem::strva, true, MenuItem::strva, false},
});
// A change for every mode, and none for anything else.
static_assert([] {
    for (const ModeRow& mode : kModes)
        if (std::none_of(kModeChanges.begin(), kModeChanges.end(),
                         [&](const MenuStep& step) { return step.leaving == mode.item; }))
            return false;
    for (const MenuStep& step : kModeChanges)
        if (std::none_of(kModes.begin(), kModes.end(), [&](const ModeRow& mode) { return mode.item == step.leaving; }))
            return false;
    return true;
}());

// Rows of the difficulty's score column the score reaches (ties included;
// a field without a value is never reached), walking from the last row up.
// Opens the database for it and closes it again.
int RowsReached(GameState& g) {
    OpenCheckedPlayers(g);
    const CloseGameDatabaseOnExit close(g);
    Recordset& players = *g.playersRecordset;
    int reached = 0;
    players.moveLast();
    for (int row = 0; row < kPlayersRows; ++row) {
        const std::optional<std::int64_t> stored = players.field(g.scoreColumn).asNumber();
        if (stored && g.score >= *stored) ++reached;
        players.movePrevious();
    }
    return reached;
}

}  // namespace

void EndGame(GameState& g, GameView& view) {
    view.SetPanelVisible(Panel::Frame1, true);
    view.SetPanelVisible(Panel::Frame2, false);
    const int reached = RowsReached(g);
    if (reached > 0) {
        g.recordPosition = GameState::kNoRecordRow - reached;
        g.recordColumn = g.scoreColumn;
        view.OpenNameEntry(g.score);
        view.SetMessage(std::string("Вы набрали рекордное число"_cp) + std::string(" очков"_cp) +
                            std::string(kLineBreak) + std::string("Ваше имя будет занесено в список лучших"_cp),
                        kMessageFontSmall);
        view.SetCancelEnabled(false);
    } else {
        view.SetPortraitsEnabled(true);
        view.SetMessage(std::string("Проигрыш. Количество набранных очков "_cp) + std::to_string(g.score) +
                            std::string(kLineBreak) + std::string("Попробуйте ещё раз..."_cp),
                        kMessageFontSmall);
        ResetGame(g, view);
    }
}

void AdvanceMode(GameState& g, GameView& view) {
    if (g.levelsDone != kPortraitsPerMode) return;
    const ModeRow* mode = findByCaption(kModes, g.modeName);
    if (!mode) return;
    const auto i = static_cast<std::size_t>(mode - kModes.data());
    const ModeRow& next = kModes[(i + 1) % kModes.size()];
    g.modeName = next.caption;
    g.extraWords = next.extraWords;
    ComputeLevelSize(g, view);
    for (const MenuStep& step : kModeChanges) {
        if (step.leaving != mode->item) continue;
        if (step.check)
            view.SetMenuChecked(step.item, step.on);
        else
            view.SetMenuEnabled(step.item, step.on);
    }
    g.levelsDone = 0;
    ShowModeGirls(g, view);
}

}  // namespace pelkora
