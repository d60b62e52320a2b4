// The menu bar of the main window, built from one table.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <optional>

#include "main_window/design_look.h"
#include "main_window/gmenu.h"

namespace pelkora {

namespace {

enum class Row { menu, item, separator };

struct MenuRow {
    int depth;  // 0: a menu of the menu bar
    Row kind;
    const char* name;
    std::string_view caption;  // UTF-8; '&' marks the access key
    std::optional<MenuCommand> command = std::nullopt;
    int shortcut = 0;
    bool checked = false;
    bool enabled = true;
};

using enum MenuCommand;
constexpr MenuRow kMenuTree[] = {
    {0, Row::menu, "game", "Игра"},
    {1, Row::item, "newgame", "&Новая игра", newgame, Qt::Key_F2},
    {1, Row::separator, "gameline1", ""},
    {1, Row::menu, "rezim", "&Режимы"},
    {2, Row::item, "model", "Модель", model, 0, true},
    {2, Row::item, "norma", "Норма", norma, 0, false, false},
    {2, Row::item, "strva", "Стерва", strva, 0, false, false},
    {1, Row::menu, "skill", "&Сложность"},
    {2, Row::item, "daun", "Даун", daun},
    {2, Row::item, "medim", "Студент", medim, 0, true},
    {2, Row::item, "yaman", "Крутой", yaman},
    {2, Row::item, "vundr", "Интеллектуал", vundr},
    {1, Row::menu, "temas", "&Темы"},
    {2, Row::item, "citys", "Города", citys, 0, true},
    {2, Row::item, "imena", "Имена", imena},
    {2, Row::item, "strana", "Страны", strana},
    {1, Row::menu, "audio", "&Звук"},
    {2, Row::item, "finpl", "Включить", finpl, 0, false, false},
    {2, Row::item, "rndpl", "Стоп", rndpl},
    {1, Row::item, "goods", "&Рекорды", goods, Qt::Key_F3},
    {1, Row::separator, "gameline2", ""},
    {1, Row::item, "exit", "&Выход", exit},
    {0, Row::menu, "spravka", "Справка"},
    {1, Row::item, "vyzspr", "&Вызов справки", vyzspr, Qt::Key_F1},
    {1, Row::separator, "spravkaline1", ""},
    {1, Row::item, "infprog", "&О программе", infprog},
};

struct ItemCommand {
    MenuItem item;
    MenuCommand command;
};
constexpr ItemCommand kItemCommands[] = {
    {MenuItem::daun, daun},     {MenuItem::medim, medim},   {MenuItem::yaman, yaman},
    {MenuItem::vundr, vundr},   {MenuItem::citys, citys},   {MenuItem::imena, imena},
    {MenuItem::strana, strana}, {MenuItem::model, model},   {MenuItem::norma, norma},
    {MenuItem::strva, strva},   {MenuItem::finpl, finpl},   {MenuItem::rndpl, rndpl},
};

MenuCommand commandOf(MenuItem item) {
    for (const ItemCommand& row : kItemCommands)
        if (row.item == item) return row.command;
    return newgame;  // unreachable: every item has its row
}

// Only a checked item is checkable, so an unchecked one shows no empty
// check box in styles that draw one for every checkable item.
void setItemChecked(QAction* action, bool checked) {
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
    if (!checked) action->setCheckable(false);
}

}  // namespace

std::optional<MenuItem> itemOf(MenuCommand command) {
    for (const ItemCommand& row : kItemCommands)
        if (row.command == command) return row.item;
    return std::nullopt;
}

void GMenu::buildMenus() {
    std::vector<QMenu*> open;  // the menu at each depth
    for (const MenuRow& row : kMenuTree) {
        open.resize(std::size_t(row.depth));
        QMenu* parentMenu = row.depth > 0 ? open.back() : nullptr;
        switch (row.kind) {
        case Row::menu: {
            QMenu* menu = parentMenu ? parentMenu->addMenu(design::text(row.caption))
                                     : menuBar()->addMenu(design::text(row.caption));
            menu->setObjectName(QString::fromLatin1(row.name));
            menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
            if (parentMenu) subMenus_.push_back(menu);
            open.push_back(menu);
            break;
        }
        case Row::separator:
            parentMenu->addSeparator()->setObjectName(QString::fromLatin1(row.name));
            break;
        case Row::item: {
            QAction* action = parentMenu->addAction(design::text(row.caption));
            action->setObjectName(QString::fromLatin1(row.name));
            if (row.shortcut) action->setShortcut(QKeySequence(row.shortcut));
            setItemChecked(action, row.checked);
            action->setEnabled(row.enabled);
            const MenuCommand command = *row.command;
            connect(action, &QAction::triggered, this, [this, action, command] {
                // The window never changes a check by itself; the handlers set them.
                if (action->isCheckable()) action->setChecked(true);
                emit menuCommand(command);
            });
            actions_[std::size_t(command)] = action;
            break;
        }
        }
    }
}

void GMenu::SetSettingsMenusEnabled(bool enabled) {
    for (const char* name : {"skill", "temas", "rezim"}) {
        QMenu* menu = subMenu(QLatin1StringView(name));
        menu->menuAction()->setEnabled(enabled);
        menu->setEnabled(enabled);
    }
}

void GMenu::SetMenuChecked(MenuItem item, bool checked) { setItemChecked(menuAction(commandOf(item)), checked); }

void GMenu::SetMenuEnabled(MenuItem item, bool enabled) { menuAction(commandOf(item))->setEnabled(enabled); }

}  // namespace pelkora
