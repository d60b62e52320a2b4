// The menu tree, its shortcuts, and the menu view operations.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include "gmenu_fixture.h"

namespace pelkora::test {
namespace {

// One line per entry: indent, caption, then " F2", " [x]" checked, " (off)" disabled, " >" submenu.
void describe(const QList<QAction*>& actions, int depth, QStringList& out) {
    for (QAction* a : actions) {
        QString line = QString(depth * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            out << line + QStringLiteral("-");
            continue;
        }
        line += a->text();
        if (!a->shortcut().isEmpty()) line += QLatin1Char(' ') + a->shortcut().toString();
        if (a->isChecked()) line += QStringLiteral(" [x]");
        if (!a->isEnabled()) line += QStringLiteral(" (off)");
        if (a->menu()) line += QStringLiteral(" >");
        out << line;
        if (a->menu()) describe(a->menu()->actions(), depth + 1, out);
    }
}

TEST_F(GMenuTest, MenuTreeHasTheDesignsCaptionsOrderShortcutsAndStartStates) {
    QStringList tree;
    describe(window.menuBar()->actions(), 0, tree);
    const QStringList expected = {
        "Игра >",
        "  &Новая игра F2",
        "  -",
        "  &Режимы >",
        "    Модель [x]",
        "    Норма (off)",
        "    Стерва (off)",
        "  &Сложность >",
        "    Даун",
        "    Студент [x]",
        "    Крутой",
        "    Интеллектуал",
        "  &Темы >",
        "    Города [x]",
        "    Имена",
        "    Страны",
        "  &Звук >",
        "    Включить (off)",
        "    Стоп",
        "  &Рекорды F3",
        "  -",
        "  &Выход",
        "Справка >",
        "  &Вызов справки F1",
        "  -",
        "  &О программе",
    };
    EXPECT_EQ(tree, expected);
}

struct CommandCase {
    MenuCommand command;
    const char* name;
};
const CommandCase kCommands[] = {
    {MenuCommand::newgame, "newgame"}, {MenuCommand::model, "model"},   {MenuCommand::norma, "norma"},
    {MenuCommand::strva, "strva"},     {MenuCommand::daun, "daun"},     {MenuCommand::medim, "medim"},
    {MenuCommand::yaman, "yaman"},     {MenuCommand::vundr, "vundr"},   {MenuCommand::citys, "citys"},
    {MenuCommand::imena, "imena"},     {MenuCommand::strana, "strana"}, {MenuCommand::finpl, "finpl"},
    {MenuCommand::rndpl, "rndpl"},     {MenuCommand::goods, "goods"},   {MenuCommand::exit, "exit"},
    {MenuCommand::vyzspr, "vyzspr"},   {MenuCommand::infprog, "infprog"},
};

TEST_F(GMenuTest, EveryItemReportsItsOwnCommand) {
    QSignalSpy spy(&window, &GMenu::menuCommand);
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        QAction* action = window.menuAction(c.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), QLatin1String(c.name));
        action->setEnabled(true);
        action->trigger();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).value<MenuCommand>(), c.command);
    }
}

TEST_F(GMenuTest, ChoosingAnItemLeavesItsCheckToTheHandler) {
    QSignalSpy spy(&window, &GMenu::menuCommand);
    window.menuAction(MenuCommand::medim)->trigger();  // checked
    window.menuAction(MenuCommand::daun)->trigger();   // unchecked
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(window.menuAction(MenuCommand::medim)->isChecked());
    EXPECT_FALSE(window.menuAction(MenuCommand::daun)->isChecked());
}

TEST_F(GMenuTest, FunctionKeysChooseTheirItemsWithoutOpeningAMenu) {
    showActive();
    const std::pair<Qt::Key, MenuCommand> keys[] = {
        {Qt::Key_F1, MenuCommand::vyzspr}, {Qt::Key_F2, MenuCommand::newgame}, {Qt::Key_F3, MenuCommand::goods}};
    QSignalSpy spy(&window, &GMenu::menuCommand);
    for (auto [key, command] : keys) {
        QTest::keyClick(&window, key);
        ASSERT_EQ(spy.count(), 1) << key;
        EXPECT_EQ(spy.takeFirst().at(0).value<MenuCommand>(), command);
    }
    // Also while the name box has the focus.
    window.OpenNameEntry(10);
    QTest::keyClick(window.nameBox(), Qt::Key_F2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).value<MenuCommand>(), MenuCommand::newgame);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(GMenuTest, ADisabledWindowTakesNoShortcut) {
    showActive();
    QSignalSpy spy(&window, &GMenu::menuCommand);
    window.SetWindowEnabled(false);
    EXPECT_FALSE(window.isEnabled());
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_EQ(spy.count(), 0);
    window.SetWindowEnabled(true);
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(GMenuTest, SettingsSubmenusAreLockedInTheirOrderAndTheSoundMenuIsNot) {
    QStringList order;
    for (const char* name : {"rezim", "skill", "temas", "audio"}) {
        QAction* a = window.subMenu(name)->menuAction();
        QObject::connect(a, &QAction::enabledChanged, [&order, name] { order << QLatin1String(name); });
    }
    window.SetSettingsMenusEnabled(false);
    EXPECT_EQ(order, QStringList({"skill", "temas", "rezim"}));
    for (const char* name : {"skill", "temas", "rezim"}) EXPECT_FALSE(window.subMenu(name)->menuAction()->isEnabled());
    EXPECT_TRUE(window.subMenu("audio")->menuAction()->isEnabled());
    window.SetSettingsMenusEnabled(true);
    for (const char* name : {"skill", "temas", "rezim"}) EXPECT_TRUE(window.subMenu(name)->menuAction()->isEnabled());
    EXPECT_EQ(window.subMenu("game"), nullptr);  // a menu of the menu bar is no submenu
}

TEST_F(GMenuTest, MenuChecksAndEnablingFollowTheViewOperations) {
    struct Case {
        MenuItem item;
        MenuCommand command;
    };
    const Case cases[] = {{MenuItem::daun, MenuCommand::daun},     {MenuItem::medim, MenuCommand::medim},
                          {MenuItem::yaman, MenuCommand::yaman},   {MenuItem::vundr, MenuCommand::vundr},
                          {MenuItem::citys, MenuCommand::citys},   {MenuItem::imena, MenuCommand::imena},
                          {MenuItem::strana, MenuCommand::strana}, {MenuItem::model, MenuCommand::model},
                          {MenuItem::norma, MenuCommand::norma},   {MenuItem::strva, MenuCommand::strva},
                          {MenuItem::finpl, MenuCommand::finpl},   {MenuItem::rndpl, MenuCommand::rndpl}};
    // Each operation flips its own item and leaves every other item as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(window.menuAction(c.command)->objectName().toStdString());
        std::vector<std::pair<bool, bool>> before;
        for (const Case& d : cases)
            before.emplace_back(window.menuAction(d.command)->isChecked(), window.menuAction(d.command)->isEnabled());
        const auto [wasChecked, wasEnabled] = before[std::size_t(&c - cases)];
        window.SetMenuChecked(c.item, !wasChecked);
        window.SetMenuEnabled(c.item, !wasEnabled);
        for (const Case& d : cases) {
            QAction* a = window.menuAction(d.command);
            const auto [checked, enabled] = before[std::size_t(&d - cases)];
            const bool flipped = &d == &c;
            EXPECT_EQ(a->isChecked(), flipped ? !checked : checked) << a->objectName().toStdString();
            EXPECT_EQ(a->isEnabled(), flipped ? !enabled : enabled) << a->objectName().toStdString();
        }
    }
    // Setting a state it already has changes nothing.
    window.SetMenuChecked(MenuItem::model, true);
    window.SetMenuChecked(MenuItem::model, true);
    EXPECT_TRUE(window.menuAction(MenuCommand::model)->isChecked());
    window.SetMenuChecked(MenuItem::model, false);
    EXPECT_FALSE(window.menuAction(MenuCommand::model)->isChecked());
}

}  // namespace
}  // namespace pelkora::test
