/*
 * Checks the window's right-click popup menu: its entry texts and submenus in order, the exclusive
 * check marks, the ASCII object names of its actions, and which widgets open it. The window hands
 * the menu and a global position to a replaceable popper set with setMenuPopper.
 * rightPressOpensMenu installs a recording popper around a single right press, so each case can
 * tell whether a request was made and where, and then clears the popper.
 */
#include "platform/ui/image_button.h"
#include "stage/ui/settings_frame.h"
#include "support/gui/window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

namespace {

// Collects each action's text in menu order; an action without text gives an empty string, which
// is how the expected lists below hold their gaps.
QStringList entryTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Returns the entries of the first action with exactly this text that owns a submenu, or an empty
// list when none matches, so a missing submenu fails the comparison instead of crashing.
QStringList submenuTexts(const QMenu* menu, const QString& title) {
    for (const QAction* action : menu->actions()) {
        if (action->text() == title && action->menu())
            return entryTexts(action->menu());
    }
    return {};
}

// Builds the expected lists from UTF-8 source literals.
QStringList utf8List(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

class PopupMenuTest : public WindowTest {
  protected:
    // Presses the right button in the middle of the widget (or at pos) and reports whether the
    // popup menu opened.
    bool rightPressOpensMenu(QWidget* widget, QPoint pos = {}) {
        // Records where the menu pops up, and pops it up as the window would.
        QList<QPoint> requests;
        // The lambda captures requests by reference, which is why the popper is cleared before the
        // function returns.
        window->setMenuPopper([&requests](QMenu* menu, const QPoint& globalPos) {
            requests << globalPos;
            menu->popup(globalPos);
        });
        // A null point is (0, 0), so a press exactly at the widget's top-left corner cannot be
        // requested; it is replaced by the centre.
        if (pos.isNull())
            pos = widget->rect().center();
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, pos);
        const bool shown = window->popupMenu()->isVisible();
        // The menu must be visible exactly when one request was recorded, and that request holds
        // the press point mapped to global coordinates.
        EXPECT_EQ(shown, requests.count() == 1);
        if (shown) {
            EXPECT_EQ(requests.at(0), widget->mapToGlobal(pos));
            // The menu is hidden before the release so it cannot catch the release or the next
            // press.
            window->popupMenu()->hide();
        }
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, pos);
        window->setMenuPopper({});
        return requests.count() == 1;
    }
};

TEST_F(PopupMenuTest, EntriesAndSubmenusInOrder) {
    const QMenu* menu = window->popupMenu();
    EXPECT_EQ(menu->title(), QStringLiteral("更换"));
    EXPECT_EQ(entryTexts(menu),
              utf8List({"更换主标题", "更换副标题", "奖项设置", "查看抽奖结果", "导出抽奖结果",
                        "背景图控制", "背景音乐控制", "字体颜色设置", "最小化界面", "界面大小",
                        "操作台", "当前某中奖人放弃", "导入参与名单…", "软件初始化", "", "退出", "",
                        "名单编码：GBK"}));
    EXPECT_EQ(submenuTexts(menu, "背景图控制"),
              utf8List({"更换背景图", "取消背景图", "选择纯色背景"}));
    EXPECT_EQ(submenuTexts(menu, "背景音乐控制"),
              utf8List({"更换背景音乐", "启用背景音乐", "禁用背景音乐"}));
    EXPECT_EQ(submenuTexts(menu, "字体颜色设置"),
              utf8List({"主标题", "副标题", "滚动及抽取结果", "恭喜提示"}));
    EXPECT_EQ(submenuTexts(menu, "界面大小"), utf8List({"窗口", "全屏"}));
}

// Both pairs start with musicOn and fullScreen checked; triggering the other member of each pair
// moves the mark across, while exit carries no mark at all.
TEST_F(PopupMenuTest, CheckMarksAreExclusivePairs) {
    QAction* musicOn = window->menu().musicOn;
    QAction* musicOff = window->menu().musicOff;
    QAction* windowed = window->menu().windowed;
    QAction* fullScreen = window->menu().fullScreen;
    for (QAction* action : {musicOn, musicOff, windowed, fullScreen}) {
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isCheckable());
    }
    EXPECT_TRUE(musicOn->isChecked());
    EXPECT_TRUE(fullScreen->isChecked());
    musicOff->trigger();
    windowed->trigger();
    EXPECT_FALSE(musicOn->isChecked());
    EXPECT_TRUE(musicOff->isChecked());
    EXPECT_FALSE(fullScreen->isChecked());
    EXPECT_EQ(window->menu().exit->isCheckable(), false);
}

TEST_F(PopupMenuTest, EveryEntryIsNamedInAscii) {
    const PopupMenu& m = window->menu();
    const std::pair<QAction*, const char*> entries[] = {
        {m.editMainTitle, "editMainTitle"},
        {m.console, "console"},
        {m.editSubtitle, "editSubtitle"},
        {m.prizeSettings, "prizeSettings"},
        {m.viewResults, "viewResults"},
        {m.exportResults, "exportResults"},
        {m.changeBackground, "changeBackground"},
        {m.removeBackground, "removeBackground"},
        {m.backgroundColour, "backgroundColour"},
        {m.changeMusic, "changeMusic"},
        {m.musicOn, "musicOn"},
        {m.musicOff, "musicOff"},
        {m.mainTitleFont, "mainTitleFont"},
        {m.subtitleFont, "subtitleFont"},
        {m.winnersFont, "winnersFont"},
        {m.congratsFont, "congratsFont"},
        {m.minimise, "minimise"},
        {m.windowed, "windowed"},
        {m.fullScreen, "fullScreen"},
        {m.forfeit, "forfeit"},
        {m.importList, "importList"},
        {m.initialise, "initialise"},
        {m.exit, "exit"},
        {m.poolOrigin, "poolOriginEntry"},
    };
    // findChild searches recursively, so entries inside submenus are found from the top menu too;
    // poolOrigin is named poolOriginEntry, not after its member.
    for (const auto& [action, name] : entries) {
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), QLatin1String(name));
        EXPECT_EQ(m.menu->findChild<QAction*>(QLatin1String(name)), action) << name;
    }
    // An unknown name yields null.
    EXPECT_EQ(m.menu->findChild<QAction*>(QStringLiteral("noSuchEntry")), nullptr);
}

TEST_F(PopupMenuTest, OpensOnTheBackgroundAndOnTheMarkedControlsOnly) {
    const QPoint background(500, 650);
    // (500, 650) lies on no child widget, so this press lands on the window's background.
    ASSERT_EQ(window->childAt(background), nullptr);
    EXPECT_TRUE(rightPressOpensMenu(window.get(), background));

    struct Case {
        const char* name;
        bool opensMenu;
    };
    const Case cases[] = {
        {"透明标签_主标题", true},    {"透明标签_副标题", true},   {"透明标签_中奖人", true},
        {"透明标签_恭喜", true},      {"透明标签_抽取进度", true}, {"动画框_奖品图片", true},
        {"超级按钮_开始", false},     {"超级按钮_停止", false},    {"透明标签_按钮移动", false},
        {"透明标签_奖项等级", false}, {"组合框1", false},          {"透明标签_奖品名称", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = find(c.name);
        ASSERT_NE(widget, nullptr);
        // Controls hidden at start are shown for the test; the stop button takes the start
        // button's place, as it does while rolling.
        const bool wasHidden = widget->isHidden();
        // The stop button is shown only with the start button hidden, as while rolling; the start
        // button is shown again after every case.
        if (widget == window->stopButton())
            window->startButton()->hide();
        widget->show();
        ASSERT_TRUE(widget->isVisible());
        QWidget* target = widget;
        // An editable combo box is covered by its line edit, so the press is aimed there.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            target = combo->lineEdit(); // where the press lands in an editable selector
        EXPECT_EQ(rightPressOpensMenu(target), c.opensMenu);
        // Widgets hidden at start are hidden again so later cases see the starting layout.
        if (wasHidden)
            widget->hide();
        window->startButton()->show();
    }
}

TEST_F(PopupMenuTest, NoMenuFromTheSettingsFrame) {
    window->settingsFrame()->show();
    // While the frame is shown, neither the frame nor the named label opens the menu.
    EXPECT_FALSE(rightPressOpensMenu(window->settingsFrame(), {100, 200}));
    EXPECT_FALSE(rightPressOpensMenu(find("透明标签2")));
}

TEST_F(PopupMenuTest, PopperCanBeReplaced) {
    QList<QPoint> popped;
    window->setMenuPopper([&](QMenu* menu, const QPoint& pos) {
        EXPECT_EQ(menu, window->popupMenu());
        popped << pos;
    });
    // This popper records but never pops the menu up, so the menu stays hidden; it receives the
    // window's own popup menu and the press point in global coordinates.
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, {500, 650});
    ASSERT_EQ(popped.size(), 1);
    EXPECT_EQ(popped.at(0), window->mapToGlobal(QPoint(500, 650)));
    EXPECT_FALSE(window->popupMenu()->isVisible());
}
