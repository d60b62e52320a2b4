// The menus through the main window: the settings lock, the theme refill, a
// new game, and the best-players and help panels.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/cp1251.h"
#include "tests/play/play_fixture.h"

namespace pelkora::test {
namespace {

class PanelsTest : public PlayTest {};

TEST_F(PanelsTest, TheSettingsAreLockedFromThePortraitClickUntilTheGameIsReset) {
    EXPECT_TRUE(submenusEnabled(true));
    clickPortrait(3);
    EXPECT_TRUE(submenusEnabled(false));
    clickContinue();
    EXPECT_TRUE(submenusEnabled(false));
    // A cancel answered No keeps the game going, so the lock holds.
    question.answer = false;
    clickCancel();
    EXPECT_TRUE(submenusEnabled(false));
    // Opening and closing the best-players panel does not unlock them either.
    pressShortcut(Qt::Key_F3);
    clickOn(menu.closeButton(0));
    EXPECT_TRUE(submenusEnabled(false));
    // A new game unlocks them.
    pressShortcut(Qt::Key_F2);
    EXPECT_TRUE(submenusEnabled(true));
    // A portrait clicked and never played locks them all the same.
    clickPortrait(0);
    EXPECT_TRUE(submenusEnabled(false));
}

TEST_F(PanelsTest, TheMusicAboutAndExitItemsGoToTheProgramAndNoOtherItemDoes) {
    // Each action is enabled by hand and triggered in the enum's order, so even an item the window
    // keeps disabled is tried. program.calls must then hold exactly these four calls in that
    // order.
    for (std::size_t i = 0; i < kMenuItemCount; ++i) {
        QAction* action = menu.menuAction(MenuItem(i));
        action->setEnabled(true);
        action->trigger();
    }
    EXPECT_EQ(program.calls, (std::vector<std::string>{"PlayMusic", "StopMusic", "Exit", "ShowAbout"}));
}

TEST_F(PanelsTest, AThemeItemRefillsOnlyAnEmptyWorkingTable) {
    // WordName is the source the refill copies from; it must hold rows for the count check to mean
    // anything.
    const int names = countRecords(database(), "WordName");
    ASSERT_GT(names, 0);
    // The working name table is emptied directly in the database, bypassing the window.
    runSqlUtf8(folder.database(), "DELETE FROM WorkName");
    writeWordsUtf8(database(), "WorkCity", {"КОТ"});
    const int countries = countRecords(database(), "WorkStran");
    // The other tables are recorded to show that the refill touches only WorkName.
    const auto players = readPlayersUtf8(database());

    choose(MenuItem::imena);
    // The empty working table is filled with as many rows as WordName holds, and WordName itself
    // is left as it was.
    EXPECT_EQ(countRecords(database(), "WorkName"), names);
    EXPECT_EQ(countRecords(database(), "WorkCity"), 1);
    EXPECT_EQ(countRecords(database(), "WorkStran"), countries);
    EXPECT_EQ(countRecords(database(), "WordName"), names);
    EXPECT_EQ(readPlayersUtf8(database()), players);
    // The theme items are checked as a group: one mark, on the chosen item.
    EXPECT_TRUE(menu.menuAction(MenuItem::imena)->isChecked());
    EXPECT_FALSE(menu.menuAction(MenuItem::citys)->isChecked());
    EXPECT_FALSE(menu.menuAction(MenuItem::strana)->isChecked());
    EXPECT_FALSE(g.database) << "the refill closes the database";

    // A working table that still holds a word is left as it is, also for the current theme.
    writeWordsUtf8(database(), "WorkName", {"ОЛЯ", "ЯНА"});
    choose(MenuItem::imena);
    // Two words stay two: choosing the current theme again does not refill it.
    EXPECT_EQ(countRecords(database(), "WorkName"), 2);
    choose(MenuItem::citys);
    EXPECT_EQ(countRecords(database(), "WorkCity"), 1);
    EXPECT_TRUE(menu.menuAction(MenuItem::citys)->isChecked());
    EXPECT_FALSE(menu.menuAction(MenuItem::imena)->isChecked());
}

TEST_F(PanelsTest, EverySettingsItemTakesItsOwnRowAndMark) {
    using Groups = std::vector<MenuItem>;
    const Groups difficulties{MenuItem::daun, MenuItem::medim, MenuItem::yaman, MenuItem::vundr};
    const Groups themes{MenuItem::citys, MenuItem::imena, MenuItem::strana};
    const Groups modes{MenuItem::model, MenuItem::norma, MenuItem::strva};
    // A command, the group its mark must be exclusive in, and the name it should leave in the game
    // state.
    struct Case {
        MenuItem command;
        const Groups& group;
        const char* caption;  // what the state holds afterwards
    };
    const Case cases[] = {
        {MenuItem::daun, difficulties, "Даун"},    {MenuItem::medim, difficulties, "Студент"},
        {MenuItem::yaman, difficulties, "Крутой"}, {MenuItem::vundr, difficulties, "Интеллектуал"},
        {MenuItem::strana, themes, "Страны"},      {MenuItem::imena, themes, "Имена"},
        {MenuItem::citys, themes, "Города"},       {MenuItem::strva, modes, "Стерва"},
        {MenuItem::norma, modes, "Норма"},         {MenuItem::model, modes, "Модель"},
    };
    // As the game would once it has reached them.
    menu.SetMenuEnabled(MenuItem::norma, true);
    menu.SetMenuEnabled(MenuItem::strva, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        choose(c.command);
        // Within the group, only the chosen item is checked.
        for (MenuItem item : c.group) EXPECT_EQ(menu.menuAction(item)->isChecked(), item == c.command) << int(item);
        // The group is told apart by address, which picks the state field holding that group's
        // name. The field holds windows-1251 bytes and is converted for the comparison.
        const std::string caption = cp1251::toUtf8(&c.group == &difficulties ? g.difficultyName
                                                   : &c.group == &themes     ? g.themeName
                                                                             : g.modeName);
        EXPECT_EQ(caption, c.caption);
    }
    // The last mode chosen shows its portraits and recounts level 0 with it.
    EXPECT_EQ(counterValue(1), 1);
    // The three tries for level 0's one word come from Интеллектуал, the last difficulty chosen.
    EXPECT_EQ(counterValue(0), 3);
    for (int p = 0; p < 30; ++p) EXPECT_EQ(isPortraitShown(p), p < 10) << p;
}

TEST_F(PanelsTest, BestPlayersDuringALevelLeavesTheLevelAsItWas) {
    writeWordsUtf8(database(), "WorkCity", {"КОТ"});
    clickPortrait(0);
    clickContinue();
    clickKey(202);  // "К"
    const int score = counterValue(2);
    const int tries = counterValue(0);

    pressShortcut(Qt::Key_F3);
    // F3 lays the best-players panel over the play panel, which stays shown beneath it.
    EXPECT_TRUE(panelShown(Panel::Frame4));
    EXPECT_FALSE(panelShown(Panel::Frame5));
    EXPECT_TRUE(panelShown(Panel::Frame2));
    EXPECT_TRUE(menu.closeButton(0)->hasFocus());
    EXPECT_FALSE(menu.bestPlayersLine(0)->text().isEmpty());
    EXPECT_TRUE(g.database) << "the best-players view leaves the database open";

    // F1 over it swaps the panels; F3 swaps them back.
    pressShortcut(Qt::Key_F1);
    EXPECT_FALSE(panelShown(Panel::Frame4));
    EXPECT_TRUE(panelShown(Panel::Frame5));
    EXPECT_TRUE(menu.closeButton(1)->hasFocus());
    pressShortcut(Qt::Key_F3);
    EXPECT_TRUE(panelShown(Panel::Frame4));
    EXPECT_FALSE(panelShown(Panel::Frame5));

    // Closing it brings back the play panel unchanged.
    clickOn(menu.closeButton(0));
    EXPECT_FALSE(panelShown(Panel::Frame4));
    EXPECT_FALSE(panelShown(Panel::Frame5));
    // The play panel is up: the portraits stay locked and the word goes on.
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(isPortraitEnabled(p)) << p;
    EXPECT_EQ(counterValue(2), score);
    EXPECT_EQ(counterValue(0), tries);
    // The pressed key stays off and the others stay on, so play picks up where it stopped.
    EXPECT_FALSE(menu.letterKey(keyOfCode(202))->isEnabled());
    EXPECT_TRUE(menu.letterKey(0)->isEnabled());
    clickKey(206);  // "О"
    // One "О" in "КОТ", at ten points a letter under the default difficulty.
    EXPECT_EQ(counterValue(2), score + 10);
}

TEST_F(PanelsTest, ClosingAPanelWhileChoosingEnablesAllPortraitsAndKeepsTheHiddenOnesHidden) {
    // The same check runs for help (F1) and for best players (F3).
    for (int panelKey : {Qt::Key_F1, Qt::Key_F3}) {
        SCOPED_TRACE(panelKey == Qt::Key_F1 ? "help" : "best players");
        pressShortcut(panelKey);
        // While either panel is up, no portrait can be clicked.
        for (int p = 0; p < 30; ++p) EXPECT_FALSE(isPortraitEnabled(p)) << p;
        // Each panel has its own close button: 1 for help, 0 for best players.
        clickOn(menu.closeButton(panelKey == Qt::Key_F1 ? 1 : 0));
        EXPECT_FALSE(panelShown(Panel::Frame4));
        EXPECT_FALSE(panelShown(Panel::Frame5));
        for (int p = 0; p < 30; ++p) {
            EXPECT_TRUE(isPortraitEnabled(p)) << p;
            // Closing enables all thirty portraits but shows only the first ten, as the default
            // mode does.
            EXPECT_EQ(isPortraitShown(p), p < 10) << p;
        }
    }
}

TEST_F(PanelsTest, NewGameDuringALevelGoesBackToTheGallery) {
    clickPortrait(5);
    clickContinue();
    // A key is pressed so the level has moved on before the new game.
    clickKey(192);
    pressShortcut(Qt::Key_F2);
    EXPECT_FALSE(panelShown(Panel::Frame2));
    EXPECT_TRUE(panelShown(Panel::Frame1));
    EXPECT_EQ(messageText(), QStringLiteral("Выберете девушку"));
    // The score counter is reset with the game.
    EXPECT_EQ(counterValue(2), 0);
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_TRUE(allKeysEnabledOnScreen(false));
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    for (int p = 0; p < 30; ++p) {
        EXPECT_EQ(isPortraitShown(p), p < 10) << p;
        EXPECT_TRUE(isPortraitEnabled(p)) << p;
    }
}

// F2 closes whichever of the two panels is open and frees the portraits.
TEST_F(PanelsTest, NewGameClosesAnOpenPanelAndEnablesThePortraits) {
    pressShortcut(Qt::Key_F3);
    ASSERT_TRUE(panelShown(Panel::Frame4));
    pressShortcut(Qt::Key_F2);
    EXPECT_FALSE(panelShown(Panel::Frame4));
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(isPortraitEnabled(p)) << p;

    pressShortcut(Qt::Key_F1);
    ASSERT_TRUE(panelShown(Panel::Frame5));
    pressShortcut(Qt::Key_F2);
    EXPECT_FALSE(panelShown(Panel::Frame5));
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(isPortraitEnabled(p)) << p;
}

}  // namespace
}  // namespace pelkora::test
