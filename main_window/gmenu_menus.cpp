// The menu bar of the main window, built from one table. The settings items
// take their captions from the settings tables, and every item its name from
// the view's list and its start state from the start settings.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <optional>

#include "game/settings_tables.h"
#include "main_window/design_look.h"
#include "main_window/gmenu.h"
#include "main_window/widget_text.h"

namespace pelkora {

namespace {

enum class Row { menu, item, separator };

struct MenuRow {
    int depth;  // 0: a menu of the menu bar
    Row kind;
    const char* name = nullptr;  // menus and separators; an item's is its MenuItem's
    std::string_view caption{};  // UTF-8, '&' marks the access key; a settings item's comes from its row
    std::optional<MenuItem> item = std::nullopt;
    int shortcut = 0;
};

constexpr MenuRow menu(int depth, const char* name, std::string_view caption) {
    return {depth, Row::menu, name, caption};
}
constexpr MenuRow separator(int depth, const char* name) { return {depth, Row::separator, name}; }
constexpr MenuRow item(int depth, MenuItem item, std::string_view caption = {}, int shortcut = 0) {
    return {depth, Row::item, nullptr, caption, item, shortcut};
}

using enum MenuItem;
constexpr MenuRow kMenuTree[] = {
    menu(0, "game", "Игра"),
    item(1, newgame, "&Новая игра", Qt::Key_F2),
    separator(1, "gameline1"),
    menu(1, "rezim", "&Режимы"),
    item(2, model),
    item(2, norma),
    item(2, strva),
    menu(1, "skill", "&Сложность"),
    item(2, daun),
    item(2, medim),
    item(2, yaman),
    item(2, vundr),
    menu(1, "temas", "&Темы"),
    item(2, citys),
    item(2, imena),
    item(2, strana),
    menu(1, "audio", "&Звук"),
    item(2, finpl, "Включить"),
    item(2, rndpl, "Стоп"),
    item(1, goods, "&Рекорды", Qt::Key_F3),
    separator(1, "gameline2"),
    item(1, exit, "&Выход"),
    menu(0, "spravka", "Справка"),
    item(1, vyzspr, "&Вызов справки", Qt::Key_F1),
    separator(1, "spravkaline1"),
    item(1, infprog, "&О программе"),
};

QString captionOf(const MenuRow& row) {
    if (row.item) {
        const std::string_view setting = settingCaption(*row.item);
        if (!setting.empty()) return widgetText(setting);
    }
    return design::text(row.caption);
}

QString nameOf(const MenuRow& row) {
    if (!row.item) return QString::fromLatin1(row.name);
    const std::string_view name = menuItemName(*row.item);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Only a checked item is checkable, so an unchecked one shows no empty
// check box in styles that draw one for every checkable item.
void setItemChecked(QAction* action, bool checked) {
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
    if (!checked) action->setCheckable(false);
}

}  // namespace

void GMenu::buildMenus() {
    std::vector<QMenu*> open;  // the menu at each depth
    for (const MenuRow& row : kMenuTree) {
        open.resize(std::size_t(row.depth));
        QMenu* parentMenu = row.depth > 0 ? open.back() : nullptr;
        switch (row.kind) {
            case Row::menu: {
                QMenu* menu = parentMenu ? parentMenu->addMenu(captionOf(row)) : menuBar()->addMenu(captionOf(row));
                menu->setObjectName(nameOf(row));
                menu->menuAction()->setObjectName(nameOf(row));
                if (parentMenu) subMenus_.push_back(menu);
                open.push_back(menu);
                break;
            }
            case Row::separator: parentMenu->addSeparator()->setObjectName(nameOf(row)); break;
            case Row::item: {
                const MenuItem item = *row.item;
                QAction* action = parentMenu->addAction(captionOf(row));
                action->setObjectName(nameOf(row));
                if (row.shortcut) action->setShortcut(QKeySequence(row.shortcut));
                setItemChecked(action, checkedAtStart(item));
                action->setEnabled(enabledAtStart(item));
                connect(action, &QAction::triggered, this, [this, action, item] {
                    // The window never changes a check by itself; the handlers set them.
                    if (action->isCheckable()) action->setChecked(true);
                    emit menuCommand(item);
                });
                actions_[std::size_t(item)] = action;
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

void GMenu::SetMenuChecked(MenuItem item, bool checked) { setItemChecked(menuAction(item), checked); }

void GMenu::SetMenuEnabled(MenuItem item, bool enabled) { menuAction(item)->setEnabled(enabled); }

}  // namespace pelkora
