/*
 * Builds the draw window's popup menu in display order. Each action is stored in its named
 * PopupMenu member, with a matching ASCII objectName. The music and window-size entries are
 * grouped so that one entry of each pair stays checked. The menu is parented to the given widget,
 * and the console action is also added to that widget, so its Ctrl+K shortcut works while the menu
 * is closed. The returned struct holds only pointers; Qt parenting owns the menu and its actions.
 */
#include "stage/ui/popup_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace popup_menu {
namespace {

QAction* addEntry(QMenu* menu, const char* objectName, const char* text) {
    // The visible text is decoded from UTF-8, and the objectName from Latin-1.
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

QMenu* addSubmenu(QMenu* menu, const char* title) {
    return menu->addMenu(QString::fromUtf8(title));
}

// Two entries of which exactly one carries the check mark.
void makeExclusivePair(QAction* checkedEntry, QAction* otherEntry) {
    // The group takes the first entry's parent, the menu that created the action, so it lives as
    // long as that menu.
    auto* group = new QActionGroup(checkedEntry->parent());
    // With the group exclusive, checking one entry unchecks the other.
    group->setExclusive(true);
    for (QAction* action : {checkedEntry, otherEntry}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // The entry passed first starts checked.
    checkedEntry->setChecked(true);
}

void addAppearanceEntries(QMenu* menu, PopupMenu& m) {
    QMenu* background = addSubmenu(menu, "背景图控制");
    m.changeBackground = addEntry(background, "changeBackground", "更换背景图");
    m.removeBackground = addEntry(background, "removeBackground", "取消背景图");
    m.backgroundColour = addEntry(background, "backgroundColour", "选择纯色背景");
    QMenu* music = addSubmenu(menu, "背景音乐控制");
    m.changeMusic = addEntry(music, "changeMusic", "更换背景音乐");
    m.musicOn = addEntry(music, "musicOn", "启用背景音乐");
    m.musicOff = addEntry(music, "musicOff", "禁用背景音乐");
    makeExclusivePair(m.musicOn, m.musicOff);
    QMenu* fonts = addSubmenu(menu, "字体颜色设置");
    m.mainTitleFont = addEntry(fonts, "mainTitleFont", "主标题");
    m.subtitleFont = addEntry(fonts, "subtitleFont", "副标题");
    m.winnersFont = addEntry(fonts, "winnersFont", "滚动及抽取结果");
    m.congratsFont = addEntry(fonts, "congratsFont", "恭喜提示");
}

} // namespace

PopupMenu build(QWidget* parent) {
    PopupMenu m;
    QMenu* menu = m.menu = new QMenu(QString::fromUtf8("更换"), parent);
    menu->setObjectName(QStringLiteral("popupMenu"));
    m.editMainTitle = addEntry(menu, "editMainTitle", "更换主标题");
    m.editSubtitle = addEntry(menu, "editSubtitle", "更换副标题");
    m.prizeSettings = addEntry(menu, "prizeSettings", "奖项设置");
    m.viewResults = addEntry(menu, "viewResults", "查看抽奖结果");
    m.exportResults = addEntry(menu, "exportResults", "导出抽奖结果");
    addAppearanceEntries(menu, m);
    m.minimise = addEntry(menu, "minimise", "最小化界面");
    QMenu* size = m.windowSize = addSubmenu(menu, "界面大小");
    m.windowed = addEntry(size, "windowed", "窗口");
    m.fullScreen = addEntry(size, "fullScreen", "全屏");
    // Full screen is passed first, so it is the checked mode at start, and music is on at start
    // for the same reason.
    makeExclusivePair(m.fullScreen, m.windowed);
    m.console = addEntry(menu, "console", "操作台");
    m.console->setCheckable(true);
    // ApplicationShortcut lets Ctrl+K work in any window of the program, not only the one holding
    // the action.
    m.console->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m.console->setShortcutContext(Qt::ApplicationShortcut);
    if (parent)
        parent->addAction(m.console); // the shortcut works while the menu is closed
    m.forfeit = addEntry(menu, "forfeit", "当前某中奖人放弃");
    m.importList = addEntry(menu, "importList", "导入参与名单…");
    m.initialise = addEntry(menu, "initialise", "软件初始化");
    // A line between the reset and the exit, so a slip of the mouse does not reach the other.
    menu->addSeparator();
    m.exit = addEntry(menu, "exit", "退出");
    menu->addSeparator();
    m.poolOrigin = addEntry(menu, "poolOriginEntry", "名单编码：GBK");
    // The entry is disabled, so it shows text but cannot be triggered. Its objectName is
    // poolOriginEntry, which differs from the member's name.
    m.poolOrigin->setEnabled(false);
    return m;
}

} // namespace popup_menu
