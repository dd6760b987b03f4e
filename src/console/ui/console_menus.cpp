/*
 * Builds the console's menu bar from the popup menu's existing actions and submenus, grouped into
 * four menus: draw, results, look and screens. No command is created here; each menu only adds the
 * actions and submenus that PopupMenu already holds, so a choice triggers the same QAction
 * wherever it sits.
 */
#include "console/ui/console_menus.h"

#include "stage/ui/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace console_menus {
namespace {

// The submenu of the popup menu that holds entry (its entries are made by the submenu).
QMenu* submenuOf(QAction* entry) {
    // An entry's parent is taken as its submenu; qobject_cast gives null when that parent is not a
    // QMenu.
    return qobject_cast<QMenu*>(entry->parent());
}

// Adds nothing when the entry has no QMenu parent, so a missing submenu leaves the menu without
// that item.
void addSubmenuOf(QMenu* menu, QAction* entry) {
    if (QMenu* submenu = submenuOf(entry))
        menu->addMenu(submenu);
}

} // namespace

void build(QMenuBar& bar, const PopupMenu& m) {
    QMenu* draw = bar.addMenu(QStringLiteral("抽奖"));
    draw->setObjectName(QStringLiteral("consoleMenuDraw"));
    draw->addAction(m.prizeSettings);
    draw->addAction(m.forfeit);
    draw->addAction(m.importList);
    draw->addSeparator();
    draw->addAction(m.initialise);
    draw->addSeparator();
    draw->addAction(m.exit);

    QMenu* results = bar.addMenu(QStringLiteral("结果"));
    results->setObjectName(QStringLiteral("consoleMenuResults"));
    results->addAction(m.viewResults);
    results->addAction(m.exportResults);

    QMenu* look = bar.addMenu(QStringLiteral("外观"));
    look->setObjectName(QStringLiteral("consoleMenuLook"));
    look->addAction(m.editMainTitle);
    look->addAction(m.editSubtitle);
    addSubmenuOf(look, m.changeBackground);
    addSubmenuOf(look, m.changeMusic);
    addSubmenuOf(look, m.mainTitleFont);
    look->addAction(m.minimise);

    QMenu* screens = bar.addMenu(QStringLiteral("屏幕"));
    screens->setObjectName(QStringLiteral("consoleMenuScreens"));
    // windowSize is added as a menu directly, not through addSubmenuOf, so it is already a QMenu.
    screens->addMenu(m.windowSize);
    screens->addAction(m.console);
}

} // namespace console_menus
