/*
 * Builds the draw window's popup menu of text entries and submenus, with a disabled origin line at
 * the bottom, and finds entries by their text. findEntry walks the submenus depth first, so
 * lookups depend on every text being unique. The music and size submenus get exclusive check
 * groups, so only one entry of each pair is checked.
 */
#include "app/ui/popup_menu.h"

#include <QActionGroup>
#include <QMenu>

namespace popup_menu {
namespace {

// Every literal here is UTF-8 and is converted to QString through this helper.
QString tr8(const char* text) {
    return QString::fromUtf8(text);
}

QMenu* addSubmenu(QMenu* menu, const char* title, std::initializer_list<const char*> entries) {
    QMenu* sub = menu->addMenu(tr8(title));
    for (const char* entry : entries)
        sub->addAction(tr8(entry));
    return sub;
}

// Two entries of which exactly one carries the check mark.
void makeExclusivePair(QMenu* sub, const char* checkedEntry, const char* otherEntry) {
    // The group is a child of the submenu, so it is deleted along with it.
    auto* group = new QActionGroup(sub);
    group->setExclusive(true);
    for (const char* entry : {checkedEntry, otherEntry}) {
        // The entries were just added to this submenu by addSubmenu, so the search finds them
        // there.
        QAction* action = findEntry(sub, tr8(entry));
        action->setCheckable(true);
        group->addAction(action);
    }
    findEntry(sub, tr8(checkedEntry))->setChecked(true);
}

} // namespace

QMenu* build(QWidget* parent) {
    auto* menu = new QMenu(tr8("更换"), parent);
    menu->setObjectName(QStringLiteral("popupMenu"));
    menu->addAction(tr8("更换主标题"));
    menu->addAction(tr8("更换副标题"));
    menu->addAction(tr8("奖项设置"));
    menu->addAction(tr8("查看抽奖结果"));
    menu->addAction(tr8("导出抽奖结果"));
    addSubmenu(menu, "背景图控制", {"更换背景图", "取消背景图", "选择纯色背景"});
    QMenu* music =
        addSubmenu(menu, "背景音乐控制", {"更换背景音乐", "启用背景音乐", "禁用背景音乐"});
    makeExclusivePair(music, "启用背景音乐", "禁用背景音乐");
    addSubmenu(menu, "字体颜色设置", {"主标题", "副标题", "滚动及抽取结果", "恭喜提示"});
    menu->addAction(tr8("最小化界面"));
    QMenu* size = addSubmenu(menu, "界面大小", {"窗口", "全屏"});
    // Full screen starts checked, just as music starts enabled.
    makeExclusivePair(size, "全屏", "窗口");
    menu->addAction(tr8("当前某中奖人放弃"));
    menu->addAction(tr8("软件初始化"));
    menu->addAction(tr8("退出"));
    menu->addSeparator();
    // The object name lets poolOriginEntry find this line whatever text it is later given.
    QAction* origin = menu->addAction(tr8("名单编码：GBK"));
    origin->setObjectName(QStringLiteral("poolOriginEntry"));
    origin->setEnabled(false);
    return menu;
}

QAction* poolOriginEntry(const QMenu* menu) {
    return menu->findChild<QAction*>(QStringLiteral("poolOriginEntry"));
}

QAction* findEntry(const QMenu* menu, const QString& text) {
    // Searches depth first in menu order: a top-level entry is compared before its submenu is
    // searched, and the first match wins.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        // A submenu's own action carries its title, so a title text matches the submenu entry
        // itself.
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findEntry(sub, text))
                return found;
        }
    }
    return nullptr;
}

} // namespace popup_menu
