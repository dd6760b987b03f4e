#pragma once

class QAction;
class QMenu;
class QWidget;

// The draw window's popup menu "更换" with its entries and submenus, in order. Each entry is a
// named member with an ASCII objectName of the same name; features and tests connect to the
// members, never to the visible texts.
struct PopupMenu {
    QMenu* menu = nullptr;
    QAction* editMainTitle = nullptr;    // "更换主标题"
    QAction* editSubtitle = nullptr;     // "更换副标题"
    QAction* prizeSettings = nullptr;    // "奖项设置"
    QAction* viewResults = nullptr;      // "查看抽奖结果"
    QAction* exportResults = nullptr;    // "导出抽奖结果"
    QAction* changeBackground = nullptr; // "背景图控制" > "更换背景图"
    QAction* removeBackground = nullptr; // "取消背景图"
    QAction* backgroundColour = nullptr; // "选择纯色背景"
    QAction* changeMusic = nullptr;      // "背景音乐控制" > "更换背景音乐"
    QAction* musicOn = nullptr;          // "启用背景音乐", checked at start
    QAction* musicOff = nullptr;         // "禁用背景音乐"
    QAction* mainTitleFont = nullptr;    // "字体颜色设置" > "主标题"
    QAction* subtitleFont = nullptr;     // "副标题"
    QAction* winnersFont = nullptr;      // "滚动及抽取结果"
    QAction* congratsFont = nullptr;     // "恭喜提示"
    QAction* minimise = nullptr;         // "最小化界面"
    QAction* windowed = nullptr;         // "界面大小" > "窗口"
    QAction* fullScreen = nullptr;       // "全屏", checked at start
    // The submenu "界面大小"; with several screens it also lists them (ScreenMenu), as entries
    // named screenChoice1, screenChoice2, ...
    QMenu* windowSize = nullptr;
    // "操作台" (Ctrl+K, anywhere in the program): opens or closes the operator's console.
    QAction* console = nullptr;
    QAction* forfeit = nullptr;    // "当前某中奖人放弃"
    QAction* importList = nullptr; // "导入参与名单…"
    QAction* initialise = nullptr; // "软件初始化"
    QAction* exit = nullptr;       // "退出"
    // The last, disabled line that tells where the pool came from and which encoding the
    // participant list was read in.
    QAction* poolOrigin = nullptr;
};

namespace popup_menu {
PopupMenu build(QWidget* parent);
} // namespace popup_menu
