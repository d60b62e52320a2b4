/*
 * Checks three settings actions on a recording view. Choosing a difficulty copies its row into the
 * state and moves only the check mark. Choosing a mode does the same, then recounts the level and
 * swaps the visible gallery. Starting a new game resets the game and then asks for a portrait.
 * Each test starts from SetStartValues with every menu item checked, so any item the code does not
 * rewrite stays visibly checked. Expectations are written as the recorder's log strings, so the
 * calls and their order are both compared.
 */
#include "rules/settings_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "game/settings_tables.h"
#include "game/start_message.h"
#include "rules/game_setup.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {
namespace {

// Builds the exact log line the recording view writes for one SetMenuChecked call, taking the
// item's name from menuItemName and the flag as true or false.
std::string menuCheckLine(MenuItem item, bool on) {
    return "SetMenuChecked(" + std::string(menuItemName(item)) + "," + (on ? "true" : "false") + ")";
}

// Every item of the submenu is written in table order, the chosen one on and
// the rest off, so a stale mark on another item cannot survive.
template <typename Row, std::size_t N>
std::vector<std::string> expectedMarks(const std::array<Row, N>& rows, MenuItem chosen) {
    // Yields one line per row of the table, so the expected list is as long as the submenu.
    std::vector<std::string> lines;
    for (const Row& row : rows) lines.push_back(menuCheckLine(row.item, row.item == chosen));
    return lines;
}

class SettingsChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetStartValues(g);
        // Marks out of step on purpose: every item checked.
        view.menuChecked.fill(true);
    }
    GameState g;
    RecordingGameView view;
};

// Runs every difficulty row in turn through ChooseDifficulty on the same state, clearing the log
// each time so only that choice's calls are compared.
TEST_F(SettingsChoiceTest, DifficultyTakesItsRowAndMovesTheMarkOnly) {
    for (const DifficultyRow& row : kDifficulties) {
        SCOPED_TRACE(menuItemName(row.item));
        // Score, levels done and tries are set to odd values before each choice, so the later
        // checks prove the choice leaves them untouched rather than that they happen to match.
        g.score = 123;
        g.levelsDone = 2;
        g.triesLeft = 77;
        view.clearLog();
        ChooseDifficulty(g, view, row);
        EXPECT_EQ(g.difficultyName, row.caption);
        EXPECT_EQ(g.scoreColumn, row.scoreColumn);
        EXPECT_EQ(g.triesPerWord, row.triesPerWord);
        EXPECT_EQ(g.pointsPerLetter, row.pointsPerLetter);
        // Nothing else: the level's tries are counted when it starts.
        EXPECT_EQ(view.log, expectedMarks(kDifficulties, row.item));
        EXPECT_EQ(g.score, 123);
        EXPECT_EQ(g.levelsDone, 2);
        EXPECT_EQ(g.triesLeft, 77);
    }
}

// The expected word counts here match level mod 10, plus one, plus the mode's extra words. For
// example, Норма at level 13 gives 3 + 1 + 3 = 7 words, and so 7 × 4 = 28 tries.
TEST_F(SettingsChoiceTest, ModeTakesItsRowRecountsTheLevelAndShowsItsPortraits) {
    struct Case {
        const ModeRow& row;
        int level;
        int expectedWords;
    };
    // "Крутой": four tries per word.
    ChooseDifficulty(g, view, *findByCaption(kDifficulties, "Крутой"_cp));
    // The last case goes back to the first mode at a high level, so the recount is shown to use
    // the mode just chosen.
    const Case cases[] = {
        {kModes[0], 0, 1},
        {kModes[1], 13, 7},
        {kModes[2], 29, 16},
        {kModes[0], 29, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(menuItemName(c.row.item)) + " level " + std::to_string(c.level));
        g.level = c.level;
        // Every portrait is disabled before the choice, so the check on portrait 0 afterwards
        // shows that ChooseMode never re-enables any.
        view.portraitEnabled.fill(false);
        view.clearLog();
        ChooseMode(g, view, c.row);
        EXPECT_EQ(g.modeName, c.row.caption);
        EXPECT_EQ(g.extraWords, c.row.extraWords);
        EXPECT_EQ(g.wordsLeft, c.expectedWords);
        EXPECT_EQ(g.triesLeft, c.expectedWords * 4);
        EXPECT_EQ(view.wordsLeft, std::to_string(c.expectedWords));
        EXPECT_EQ(view.triesLeft, std::to_string(c.expectedWords * 4));
        // Exactly the ten portraits from the row's firstPortrait on must be visible, and every
        // other portrait hidden.
        for (int p = 0; p < kPortraitCount; ++p)
            EXPECT_EQ(view.portraitVisible[p], p >= c.row.firstPortrait && p < c.row.firstPortrait + 10) << p;
        // The marks come first, then the counters, then the gallery.
        const std::vector<std::string> marks = expectedMarks(kModes, c.row.item);
        // The guard keeps the slice of the log's first lines from reading past its end.
        ASSERT_GE(view.log.size(), marks.size());
        EXPECT_EQ(std::vector<std::string>(view.log.begin(), view.log.begin() + 3), marks);
        // The words counter must be logged before the visibility call for portrait 0. The expected
        // value of that call is true only when the mode's gallery starts at portrait 0.
        EXPECT_LT(view.find("ShowWordsLeft(" + std::to_string(c.expectedWords) + ")"),
                  view.find("SetPortraitVisible(0," + std::string(c.row.firstPortrait == 0 ? "true" : "false") + ")"));
        // Neither the portraits' enabled state nor the items' enabled states change.
        EXPECT_EQ(view.count("SetPortraitsEnabled"), 0);
        EXPECT_EQ(view.count("SetMenuEnabled"), 0);
        EXPECT_EQ(view.count("SetPortraitRaised"), 0);
        EXPECT_EQ(view.count("ShowSettings"), 0);
        EXPECT_FALSE(view.portraitEnabled[0]);
    }
}

// Goes from the third mode back to the first. Only the check mark moves, the later items stay
// enabled, extra words drop to zero, and the first mode's ten portraits show.
TEST_F(SettingsChoiceTest, ModelChosenAfterTheGameReachedStervaKeepsTheLaterModesOffered) {
    // All items start enabled and unchecked, so the checks see exactly which marks ChooseMode sets
    // and which enabled states it clears.
    view.menuEnabled.fill(true);
    view.menuChecked.fill(false);
    ChooseMode(g, view, kModes[2]);
    ChooseMode(g, view, kModes[0]);
    EXPECT_TRUE(view.checked(MenuItem::model));
    EXPECT_FALSE(view.checked(MenuItem::norma));
    EXPECT_FALSE(view.checked(MenuItem::strva));
    EXPECT_TRUE(view.enabled(MenuItem::norma));
    EXPECT_TRUE(view.enabled(MenuItem::strva));
    EXPECT_EQ(g.extraWords, 0);
    EXPECT_EQ(view.visiblePortraitCount(), 10);
    EXPECT_TRUE(view.portraitVisible[0]);
}

// A game that looks finished is set up with a score, a playing stage, levels done, a record row
// and a small-font message. NewGame must reset these and post one large-font prompt.
TEST_F(SettingsChoiceTest, NewGameResetsAndThenAsksForAPortrait) {
    g.score = 250;
    g.stage = Playing;
    g.levelsDone = 4;
    g.recordPosition = 2;
    view.SetPanelVisible(Panel::Frame2, true);
    view.SetPanelVisible(Panel::Frame1, false);
    view.SetPanelVisible(Panel::Frame3, true);
    view.SetMessage("Проигрыш"_cp, kMessageFontSmall);
    view.clearLog();
    NewGame(g, view);
    // The prompt must be the last logged call, so nothing NewGame does after it can overwrite the
    // message.
    EXPECT_EQ(view.log.back(), "SetMessage(Выберете девушку,24)");
    EXPECT_EQ(view.count("SetMessage"), 1);
    EXPECT_EQ(view.message, "Выберете девушку"_cp);
    EXPECT_EQ(view.messageFontSize, 24);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_EQ(g.levelsDone, 0);
    EXPECT_TRUE(view.panel(Panel::Frame1));
    EXPECT_FALSE(view.panel(Panel::Frame2));
    // An open name entry stays open with its row.
    EXPECT_TRUE(view.panel(Panel::Frame3));
    EXPECT_EQ(g.recordPosition, 2);
    // All three settings submenus end enabled, whatever state they were in before.
    EXPECT_EQ(view.settingsMenusEnabled, (std::array<bool, 3>{true, true, true}));
}

}  // namespace
}  // namespace pelkora::test
