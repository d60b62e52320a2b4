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
    EXPECT_TRUE(SubmenusEnabled(true));
    ClickPortrait(3);
    EXPECT_TRUE(SubmenusEnabled(false));
    ClickContinue();
    EXPECT_TRUE(SubmenusEnabled(false));
    question.answer = false;
    ClickCancel();
    EXPECT_TRUE(SubmenusEnabled(false));
    PressShortcut(Qt::Key_F3);
    Click(menu.closeButton(0));
    EXPECT_TRUE(SubmenusEnabled(false));
    PressShortcut(Qt::Key_F2);
    EXPECT_TRUE(SubmenusEnabled(true));
    // A portrait clicked and never played locks them all the same.
    ClickPortrait(0);
    EXPECT_TRUE(SubmenusEnabled(false));
}

TEST_F(PanelsTest, TheMusicAboutAndExitItemsGoToTheProgramAndNoOtherItemDoes) {
    for (std::size_t i = 0; i < kMenuItemCount; ++i) {
        QAction* action = menu.menuAction(MenuItem(i));
        action->setEnabled(true);
        action->trigger();
    }
    EXPECT_EQ(program.calls, (std::vector<std::string>{"PlayMusic", "StopMusic", "Exit", "ShowAbout"}));
}

TEST_F(PanelsTest, AThemeItemRefillsOnlyAnEmptyWorkingTable) {
    const int names = CountRecords(database(), "WordName");
    ASSERT_GT(names, 0);
    RunSqlUtf8(folder.database(), "DELETE FROM WorkName");
    WriteWordsUtf8(database(), "WorkCity", {"КОТ"});
    const int countries = CountRecords(database(), "WorkStran");
    const auto players = ReadPlayersUtf8(database());

    Choose(MenuItem::imena);
    EXPECT_EQ(CountRecords(database(), "WorkName"), names);
    EXPECT_EQ(CountRecords(database(), "WorkCity"), 1);
    EXPECT_EQ(CountRecords(database(), "WorkStran"), countries);
    EXPECT_EQ(CountRecords(database(), "WordName"), names);
    EXPECT_EQ(ReadPlayersUtf8(database()), players);
    EXPECT_TRUE(menu.menuAction(MenuItem::imena)->isChecked());
    EXPECT_FALSE(menu.menuAction(MenuItem::citys)->isChecked());
    EXPECT_FALSE(menu.menuAction(MenuItem::strana)->isChecked());
    EXPECT_FALSE(g.database) << "the refill closes the database";

    // A working table that still holds a word is left as it is, also for the current theme.
    WriteWordsUtf8(database(), "WorkName", {"ОЛЯ", "ЯНА"});
    Choose(MenuItem::imena);
    EXPECT_EQ(CountRecords(database(), "WorkName"), 2);
    Choose(MenuItem::citys);
    EXPECT_EQ(CountRecords(database(), "WorkCity"), 1);
    EXPECT_TRUE(menu.menuAction(MenuItem::citys)->isChecked());
    EXPECT_FALSE(menu.menuAction(MenuItem::imena)->isChecked());
}

TEST_F(PanelsTest, EverySettingsItemTakesItsOwnRowAndMark) {
    using Groups = std::vector<MenuItem>;
    const Groups difficulties{MenuItem::daun, MenuItem::medim, MenuItem::yaman, MenuItem::vundr};
    const Groups themes{MenuItem::citys, MenuItem::imena, MenuItem::strana};
    const Groups modes{MenuItem::model, MenuItem::norma, MenuItem::strva};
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
        Choose(c.command);
        for (MenuItem item : c.group) EXPECT_EQ(menu.menuAction(item)->isChecked(), item == c.command) << int(item);
        const std::string caption = cp1251::toUtf8(&c.group == &difficulties ? g.difficultyName
                                                   : &c.group == &themes     ? g.themeName
                                                                             : g.modeName);
        EXPECT_EQ(caption, c.caption);
    }
    // The last mode chosen shows its portraits and recounts level 0 with it.
    EXPECT_EQ(Counter(1), 1);
    EXPECT_EQ(Counter(0), 3);
    for (int p = 0; p < 30; ++p) EXPECT_EQ(PortraitShown(p), p < 10) << p;
}

TEST_F(PanelsTest, BestPlayersDuringALevelLeavesTheLevelAsItWas) {
    WriteWordsUtf8(database(), "WorkCity", {"КОТ"});
    ClickPortrait(0);
    ClickContinue();
    ClickKey(202);  // "К"
    const int score = Counter(2);
    const int tries = Counter(0);

    PressShortcut(Qt::Key_F3);
    EXPECT_TRUE(Shown(Panel::Frame4));
    EXPECT_FALSE(Shown(Panel::Frame5));
    EXPECT_TRUE(Shown(Panel::Frame2));
    EXPECT_TRUE(menu.closeButton(0)->hasFocus());
    EXPECT_FALSE(menu.bestPlayersLine(0)->text().isEmpty());
    EXPECT_TRUE(g.database) << "the best-players view leaves the database open";

    // F1 over it swaps the panels; F3 swaps them back.
    PressShortcut(Qt::Key_F1);
    EXPECT_FALSE(Shown(Panel::Frame4));
    EXPECT_TRUE(Shown(Panel::Frame5));
    EXPECT_TRUE(menu.closeButton(1)->hasFocus());
    PressShortcut(Qt::Key_F3);
    EXPECT_TRUE(Shown(Panel::Frame4));
    EXPECT_FALSE(Shown(Panel::Frame5));

    Click(menu.closeButton(0));
    EXPECT_FALSE(Shown(Panel::Frame4));
    EXPECT_FALSE(Shown(Panel::Frame5));
    // The play panel is up: the portraits stay locked and the word goes on.
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(PortraitEnabled(p)) << p;
    EXPECT_EQ(Counter(2), score);
    EXPECT_EQ(Counter(0), tries);
    EXPECT_FALSE(menu.letterKey(keyOfCode(202))->isEnabled());
    EXPECT_TRUE(menu.letterKey(0)->isEnabled());
    ClickKey(206);  // "О"
    EXPECT_EQ(Counter(2), score + 10);
}

TEST_F(PanelsTest, ClosingAPanelWhileChoosingEnablesAllPortraitsAndKeepsTheHiddenOnesHidden) {
    for (int panelKey : {Qt::Key_F1, Qt::Key_F3}) {
        SCOPED_TRACE(panelKey == Qt::Key_F1 ? "help" : "best players");
        PressShortcut(panelKey);
        for (int p = 0; p < 30; ++p) EXPECT_FALSE(PortraitEnabled(p)) << p;
        Click(menu.closeButton(panelKey == Qt::Key_F1 ? 1 : 0));
        EXPECT_FALSE(Shown(Panel::Frame4));
        EXPECT_FALSE(Shown(Panel::Frame5));
        for (int p = 0; p < 30; ++p) {
            EXPECT_TRUE(PortraitEnabled(p)) << p;
            EXPECT_EQ(PortraitShown(p), p < 10) << p;
        }
    }
}

TEST_F(PanelsTest, NewGameDuringALevelGoesBackToTheGallery) {
    ClickPortrait(5);
    ClickContinue();
    ClickKey(192);
    PressShortcut(Qt::Key_F2);
    EXPECT_FALSE(Shown(Panel::Frame2));
    EXPECT_TRUE(Shown(Panel::Frame1));
    EXPECT_EQ(Message(), QStringLiteral("Выберете девушку"));
    EXPECT_EQ(Counter(2), 0);
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_TRUE(AllKeysEnabled(false));
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    for (int p = 0; p < 30; ++p) {
        EXPECT_EQ(PortraitShown(p), p < 10) << p;
        EXPECT_TRUE(PortraitEnabled(p)) << p;
    }
}

TEST_F(PanelsTest, NewGameClosesAnOpenPanelAndEnablesThePortraits) {
    PressShortcut(Qt::Key_F3);
    ASSERT_TRUE(Shown(Panel::Frame4));
    PressShortcut(Qt::Key_F2);
    EXPECT_FALSE(Shown(Panel::Frame4));
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(PortraitEnabled(p)) << p;

    PressShortcut(Qt::Key_F1);
    ASSERT_TRUE(Shown(Panel::Frame5));
    PressShortcut(Qt::Key_F2);
    EXPECT_FALSE(Shown(Panel::Frame5));
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(PortraitEnabled(p)) << p;
}

}  // namespace
}  // namespace pelkora::test
