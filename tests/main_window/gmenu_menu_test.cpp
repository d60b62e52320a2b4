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
        // A separator prints as a lone dash at its depth, with no caption or flags.
        if (a->isSeparator()) {
            out << line + QStringLiteral("-");
            continue;
        }
        line += a->text();
        // QKeySequence::toString gives the key's text, so the F2 shortcut appears as "F2".
        if (!a->shortcut().isEmpty()) line += QLatin1Char(' ') + a->shortcut().toString();
        if (a->isChecked()) line += QStringLiteral(" [x]");
        if (!a->isEnabled()) line += QStringLiteral(" (off)");
        if (a->menu()) line += QStringLiteral(" >");
        out << line;
        // Recurses into the submenu right after its own line, so the list reads top to bottom as
        // the menus open, indented two more spaces per level.
        if (a->menu()) describe(a->menu()->actions(), depth + 1, out);
    }
}

// Compares the whole tree at once, so any change in caption, order, mnemonic, shortcut, check or
// enabled state shows up. The start states are the ones the fixture's window has right after it is
// built.
TEST_F(GMenuTest, MenuTreeHasTheDesignsCaptionsOrderShortcutsAndStartStates) {
    QStringList tree;
    describe(window.menuBar()->actions(), 0, tree);
    // The ampersand marks a caption's mnemonic and is part of the action text. Separators sit at
    // the same indent as their siblings.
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
    MenuItem command;
    const char* name;
};
// Pairs every command with the object name its action must carry; the name also labels the trace
// when a case fails.
const CommandCase kCommands[] = {
    {MenuItem::newgame, "newgame"}, {MenuItem::model, "model"},     {MenuItem::norma, "norma"},
    {MenuItem::strva, "strva"},     {MenuItem::daun, "daun"},       {MenuItem::medim, "medim"},
    {MenuItem::yaman, "yaman"},     {MenuItem::vundr, "vundr"},     {MenuItem::citys, "citys"},
    {MenuItem::imena, "imena"},     {MenuItem::strana, "strana"},   {MenuItem::finpl, "finpl"},
    {MenuItem::rndpl, "rndpl"},     {MenuItem::goods, "goods"},     {MenuItem::exit, "exit"},
    {MenuItem::vyzspr, "vyzspr"},   {MenuItem::infprog, "infprog"},
};

TEST_F(GMenuTest, EveryItemReportsItsOwnCommand) {
    QSignalSpy spy(&window, &GMenu::menuCommand);
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        QAction* action = window.menuAction(c.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), QLatin1String(c.name));
        // Each item is enabled first because some start disabled, such as norma and strva, and
        // QAction::trigger does nothing on a disabled action.
        action->setEnabled(true);
        action->trigger();
        // Exactly one signal per trigger. takeFirst then empties the spy, so the next item again
        // starts from zero.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).value<MenuItem>(), c.command);
    }
}

TEST_F(GMenuTest, ChoosingAnItemLeavesItsCheckToTheHandler) {
    QSignalSpy spy(&window, &GMenu::menuCommand);
    window.menuAction(MenuItem::medim)->trigger();  // checked
    window.menuAction(MenuItem::daun)->trigger();   // unchecked
    // Both triggers reached the signal, yet neither check moved. medim stays checked and daun
    // stays unchecked; only SetMenuChecked changes a check.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(window.menuAction(MenuItem::medim)->isChecked());
    EXPECT_FALSE(window.menuAction(MenuItem::daun)->isChecked());
}

TEST_F(GMenuTest, FunctionKeysChooseTheirItemsWithoutOpeningAMenu) {
    // The window must be shown and active before key clicks reach its shortcuts.
    showActive();
    const std::pair<Qt::Key, MenuItem> keys[] = {
        {Qt::Key_F1, MenuItem::vyzspr}, {Qt::Key_F2, MenuItem::newgame}, {Qt::Key_F3, MenuItem::goods}};
    QSignalSpy spy(&window, &GMenu::menuCommand);
    // Each key must emit exactly one command of its own; takeFirst clears the spy between keys.
    for (auto [key, command] : keys) {
        QTest::keyClick(&window, key);
        ASSERT_EQ(spy.count(), 1) << key;
        EXPECT_EQ(spy.takeFirst().at(0).value<MenuItem>(), command);
    }
    // Also while the name box has the focus.
    window.OpenNameEntry(10);
    // The key goes to the focused line edit rather than the window, so the shortcut must still
    // fire while a text box holds the focus.
    QTest::keyClick(window.nameBox(), Qt::Key_F2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).value<MenuItem>(), MenuItem::newgame);
    // No popup is open, so the command came from the shortcut and not from an opened menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(GMenuTest, ADisabledWindowTakesNoShortcut) {
    showActive();
    QSignalSpy spy(&window, &GMenu::menuCommand);
    // Disabling the whole window blocks F2. Enabling it again restores the shortcut, giving one
    // signal for one key.
    window.SetWindowEnabled(false);
    EXPECT_FALSE(window.takesInput());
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
        // Records a name each time a submenu's enabled state actually changes, so the list shows
        // both which menus were touched and in what order. The literal's pointer lives as long as
        // the program.
        QObject::connect(a, &QAction::enabledChanged, [&order, name] { order << QLatin1String(name); });
    }
    window.SetSettingsMenusEnabled(false);
    // Locking changes skill, then temas, then rezim. audio never appears because its state does
    // not change.
    EXPECT_EQ(order, QStringList({"skill", "temas", "rezim"}));
    for (const char* name : {"skill", "temas", "rezim"}) EXPECT_FALSE(window.subMenu(name)->menuAction()->isEnabled());
    EXPECT_TRUE(window.subMenu("audio")->menuAction()->isEnabled());
    window.SetSettingsMenusEnabled(true);
    for (const char* name : {"skill", "temas", "rezim"}) EXPECT_TRUE(window.subMenu(name)->menuAction()->isEnabled());
    // subMenu looks only among submenus, so the top-level game menu is not found and null comes
    // back.
    EXPECT_EQ(window.subMenu("game"), nullptr);  // a menu of the menu bar is no submenu
}

TEST_F(GMenuTest, MenuChecksAndEnablingFollowTheViewOperations) {
    struct Case {
        MenuItem item;
        MenuItem command;
    };
    const Case cases[] = {
        {MenuItem::daun, MenuItem::daun},     {MenuItem::medim, MenuItem::medim}, {MenuItem::yaman, MenuItem::yaman},
        {MenuItem::vundr, MenuItem::vundr},   {MenuItem::citys, MenuItem::citys}, {MenuItem::imena, MenuItem::imena},
        {MenuItem::strana, MenuItem::strana}, {MenuItem::model, MenuItem::model}, {MenuItem::norma, MenuItem::norma},
        {MenuItem::strva, MenuItem::strva},   {MenuItem::finpl, MenuItem::finpl}, {MenuItem::rndpl, MenuItem::rndpl}};
    // Each operation flips its own item and leaves every other item as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(window.menuAction(c.command)->objectName().toStdString());
        std::vector<std::pair<bool, bool>> before;
        for (const Case& d : cases)
            before.emplace_back(window.menuAction(d.command)->isChecked(), window.menuAction(d.command)->isEnabled());
        // Finds the current case's index by pointer difference into cases, which matches the order
        // the snapshot was taken in.
        const auto [wasChecked, wasEnabled] = before[std::size_t(&c - cases)];
        // Each flip starts from the state earlier cases left behind, so changes pile up. The
        // snapshot taken just before keeps the comparison exact.
        window.SetMenuChecked(c.item, !wasChecked);
        window.SetMenuEnabled(c.item, !wasEnabled);
        for (const Case& d : cases) {
            QAction* a = window.menuAction(d.command);
            const auto [checked, enabled] = before[std::size_t(&d - cases)];
            // Only the item just flipped may differ from the snapshot; every other item must keep
            // both its check and its enabled state.
            const bool flipped = &d == &c;
            EXPECT_EQ(a->isChecked(), flipped ? !checked : checked) << a->objectName().toStdString();
            EXPECT_EQ(a->isEnabled(), flipped ? !enabled : enabled) << a->objectName().toStdString();
        }
    }
    // Setting a state it already has changes nothing.
    window.SetMenuChecked(MenuItem::model, true);
    // Setting true twice must leave the item checked, and false must then clear it, whatever the
    // loop above left behind.
    window.SetMenuChecked(MenuItem::model, true);
    EXPECT_TRUE(window.menuAction(MenuItem::model)->isChecked());
    window.SetMenuChecked(MenuItem::model, false);
    EXPECT_FALSE(window.menuAction(MenuItem::model)->isChecked());
}

}  // namespace
}  // namespace pelkora::test
