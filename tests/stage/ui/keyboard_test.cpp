/*
 * Checks the window's key handling and some of its mouse reactions through the WindowTest
 * fixture's window. A space press asks for the start by emitting spaceStartRequested wherever the
 * focus sits, unless the settings frame is shown. Ctrl+Shift+K reveals a hidden label and F1 asks
 * for the results. Each test counts signal emissions with QSignalSpy after simulated input, so
 * every expected count adds up across its test. The last two tests cover left clicks handing the
 * focus to the start button and dragging the settings frame by its title.
 */
#include "platform/ui/image_button.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/settings_frame.h"
#include "support/gui/window_fixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>

using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, SpaceAsksForTheStartOncePerPressFromWindowSelectorAndButton) {
    QSignalSpy starts(window.get(), &DrawWindow::spaceStartRequested);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(starts.count(), 1);

    // With the focus in the level selector: the space starts and is not typed.
    LevelSelector* selector = window->levelSelector();
    // The focus is moved first so the key reaches the selector as a typed key would; the empty
    // text afterwards shows the window took the space instead of the editable selector.
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Space);
    EXPECT_EQ(starts.count(), 2);
    EXPECT_EQ(selector->currentText(), QString());

    // The start button leaves the space key to the window.
    QSignalSpy clicks(window->startButton(), &QAbstractButton::clicked);
    QTest::keyClick(window->startButton(), Qt::Key_Space);
    EXPECT_EQ(starts.count(), 3);
    // No click means the button's own space activation is held back, so one press never both
    // starts and clicks.
    EXPECT_EQ(clicks.count(), 0);

    // A held key repeats: it still acts only once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    // The last constructor argument marks the event as an auto-repeat; the count stays at 3, so
    // repeats are dropped.
    QApplication::sendEvent(window.get(), &repeat);
    EXPECT_EQ(starts.count(), 3);
}

TEST_F(KeyboardTest, SpaceDoesNothingWhileTheSettingsFrameIsShown) {
    QSignalSpy starts(window.get(), &DrawWindow::spaceStartRequested);
    window->settingsFrame()->show();
    QTest::keyClick(window.get(), Qt::Key_Space);
    LevelSelector* selector = window->levelSelector();
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Space);
    EXPECT_EQ(starts.count(), 0);
    // The key is passed on unchanged.
    EXPECT_EQ(selector->currentText(), QStringLiteral(" "));

    // Closing the frame with its close mark brings the space key back.
    QSignalSpy closed(window.get(), &DrawWindow::settingsFrameClosed);
    // Only a press is sent, so the frame hides and emits settingsFrameClosed on the press itself.
    QTest::mousePress(window->settingsFrame()->closeMark(), Qt::LeftButton);
    EXPECT_TRUE(window->settingsFrame()->isHidden());
    EXPECT_EQ(closed.count(), 1);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(starts.count(), 1);
}

TEST_F(KeyboardTest, OtherKeysDoNotStart) {
    QSignalSpy starts(window.get(), &DrawWindow::spaceStartRequested);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_EQ(starts.count(), 0);
}

TEST_F(KeyboardTest, CtrlShiftKShowsTheSwitchLabelAndF1AsksForTheResults) {
    QWidget* switchLabel = find("透明标签_开关");
    ASSERT_TRUE(switchLabel->isHidden());
    // Ctrl+K without Shift leaves the label hidden; the full combination works even when sent to
    // the start button.
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(switchLabel->isHidden());
    QTest::keyClick(window->startButton(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(switchLabel->isHidden());

    QSignalSpy results(window.get(), &DrawWindow::resultsRequested);
    QTest::keyClick(window->levelSelector(), Qt::Key_F1);
    EXPECT_EQ(results.count(), 1);
}

TEST_F(KeyboardTest, LeftClicksOnTheScreenTextsGiveTheFocusBackToTheStartButton) {
    struct Case {
        const char* name;
        bool focusesStart;
    };
    const Case cases[] = {
        {"透明标签_主标题", true}, {"透明标签_副标题", true},    {"透明标签_中奖人", true},
        {"透明标签_恭喜", true},   {"透明标签_奖项等级", true},  {"组合框1", true},
        {"动画框_奖品图片", true}, {"透明标签_抽取进度", false},
    };
    QWidget* elsewhere = window.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = find(c.name);
        ASSERT_NE(widget, nullptr);
        widget->show();
        // Each case starts with the window itself holding the focus, checked on the next line, so
        // a pass proves that the click moved it.
        elsewhere->setFocus();
        ASSERT_EQ(window->focusWidget(), elsewhere);
        QTest::mouseClick(widget, Qt::LeftButton);
        // A click on the level selector may open its list; closing it keeps that list from taking
        // the next case's click.
        window->levelSelector()->hidePopup();
        // The progress label is the only listed text that leaves the focus where it was.
        EXPECT_EQ(window->focusWidget() == window->startButton(), c.focusesStart);
    }
}

TEST_F(KeyboardTest, SettingsFrameFollowsTheMouseFromItsTitle) {
    SettingsFrame* frame = window->settingsFrame();
    frame->show();
    const QPoint start = frame->pos();
    QWidget* title = frame->title();
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, {30, 10});
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 60), title->mapToGlobal(QPointF(130, 60)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // A hand-built move event carries the held left button in its button state.
    QApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, {130, 60});
    // The frame moves by the mouse's travel: from (30, 10) to (130, 60) is (100, 50).
    EXPECT_EQ(frame->pos(), start + QPoint(100, 50));
    // Moving the frame writes no peizhi.a into the fixture's folder.
    EXPECT_FALSE(temp.exists("/peizhi.a"));
}
