/*
 * Drives the whole draw window through DrawTest. Each test writes an event from a numbered list
 * and level rows of name, quota and per-draw count, then starts the program. It then acts as an
 * operator would: editing the prize settings panel, clicking its check boxes or pressing space.
 * The assertions read the draw cycle's state, the window's labels and buttons, the celebration
 * controller and the recorded sound calls. Together they pin down how saved settings, the
 * fireworks and the space key work with one another.
 */
#include "draw_fixture.h"
#include "presentation/ui/celebration_overlay.h"
#include "settings/ui/prize_settings_panel.h"
#include "support/gui/widgets.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shorthand for control<T>, which looks a child of the window up by its object name.
template <typename T> T* find(DrawWindow& window, const char* name) {
    return control<T>(window, name);
}

// Clears the edit box with the keyboard and types the text as an input method commits it.
void retype(QLineEdit* edit, const QString& text) {
    // Focus comes first, so the Delete key below reaches this box and not whichever widget held
    // focus before.
    edit->setFocus();
    // With all the text selected, one Delete clears the box whatever it held.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // An empty text leaves the box cleared, which is how a level's name is removed.
    if (text.isEmpty())
        return;
    // A commit string inserts all the characters in one event, including Chinese ones that plain
    // key clicks cannot type.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(edit, &typed);
}

} // namespace

TEST_F(DrawTest, TheSettingsSaveRebuildsTheSelectorWithoutUnnamedLevels) {
    writeEvent(numberedList(10),
               {{"特等奖", "1", "1"}, {"一等奖", "2", "1"}, {"二等奖", "3", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    f.program().prizePanel().panel().open();
    // Clearing level 2's name drops that level from the selector after the save, as the check on
    // the selector below shows.
    retype(find<QLineEdit>(window(), "编辑框_奖项2"), QString());
    retype(find<QLineEdit>(window(), "编辑框_奖项3"), QStringLiteral("幸运奖"));
    retype(find<QLineEdit>(window(), "编辑框_奖项人数3"), QStringLiteral("4"));
    // The scroll speed 9 becomes the refresh timer's interval, checked after the first space.
    retype(find<QLineEdit>(window(), "编辑框_滚动速度"), QStringLiteral("9"));
    QTest::mouseClick(find<QPushButton>(window(), "按钮_保存"), Qt::LeftButton);
    // A successful save raises exactly this one message.
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("设置完毕！抽奖过程中，请不要再修改奖项设置！")});

    LevelSelector* selector = window().levelSelector();
    EXPECT_EQ(selector->levels(),
              (QStringList{QStringLiteral("特等奖"), QStringLiteral("幸运奖")}));
    // The saved level draws at once, at the saved scroll delay.
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("幸运奖")));
    // The first space starts rolling; the second stops it and picks one winner of the renamed
    // level.
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_EQ(cycle().state(), DrawCycle::State::Rolling);
    EXPECT_EQ(cycle().refreshTimer()->interval(), 9);
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("幸运奖 已抽取1名"));
}

// With the default duration the show ends on its own and the cycle returns to Idle. Meanwhile the
// start button keeps focus, so the next space reaches it.
TEST_F(DrawTest, FireworksShowAfterTheWinnersAndCloseAfterTheirTime) {
    writeEvent(numberedList(10), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    CelebrationController& celebration = f.program().celebration();
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Celebrating);
    ASSERT_TRUE(celebration.isShowing());
    EXPECT_TRUE(celebration.overlay()->isVisible());
    EXPECT_TRUE(window().startButton()->hasFocus());
    ASSERT_TRUE(waitForState(DrawCycle::State::Idle));
    EXPECT_FALSE(celebration.isShowing());
}

TEST_F(DrawTest, ANewStartClosesTheFireworksAndRollsAtOnce) {
    writeEvent(numberedList(10), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    CelebrationController& celebration = f.program().celebration();
    // A minute-long show cannot end by itself during the test, so only the space key below can
    // close it.
    celebration.setDurationMs(60000);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    ASSERT_TRUE(celebration.isShowing());
    EXPECT_EQ(window().congratsLabel()->text(), QStringLiteral("恭喜：特等奖"));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_FALSE(celebration.isShowing());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    // The new draw starts from a clean screen, the tune from its beginning.
    EXPECT_TRUE(window().congratsLabel()->text().isEmpty());
    // Each of the two starts played the tune once with -1 as its second argument.
    EXPECT_EQ(soundCalls(QStringLiteral("bjyy.mp3"), -1), 2);
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    // Ten entries, less one winner per draw over two draws, leaves 8.
    EXPECT_EQ(engine().pool().count(), 8);
    EXPECT_TRUE(celebration.isShowing());
}

TEST_F(DrawTest, DisabledEffectsGoStraightBackToIdleAndTheCheckBoxClosesAShow) {
    writeEvent(numberedList(10), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    CelebrationController& celebration = f.program().celebration();
    celebration.setDurationMs(60000);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    ASSERT_EQ(cycle().state(), DrawCycle::State::Celebrating);

    // Ticking 禁用特效 on the open panel closes the show at once.
    f.program().prizePanel().panel().open();
    auto* effects = find<QCheckBox>(window(), "选择框_禁用特效");
    // The click lands 6 px from the left edge at mid-height, on the check indicator, and toggles
    // the box.
    QTest::mouseClick(effects, Qt::LeftButton, {}, QPoint(6, effects->height() / 2));
    ASSERT_TRUE(effects->isChecked());
    EXPECT_FALSE(celebration.isShowing());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    QTest::mousePress(find<QWidget>(window(), "标签8"), Qt::LeftButton); // close the panel

    // Focus goes back to the start button after the panel closes, so the space key drives the
    // draw.
    window().startButton()->setFocus();
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_FALSE(celebration.isShowing());
    // With effects disabled, no overlay is created at all.
    EXPECT_EQ(celebration.overlay(), nullptr);
    // The end sound plays once per draw: once for the first draw and once for this one.
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 2);
}

TEST_F(DrawTest, HiddenButtonsStillAnswerTheSpaceKey) {
    writeEvent(numberedList(10), {{"特等奖", "5", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    f.program().prizePanel().panel().open();
    auto* hide = find<QCheckBox>(window(), "选择框_不显示按钮");
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(6, hide->height() / 2));
    QTest::mousePress(find<QWidget>(window(), "标签8"), Qt::LeftButton);
    // The hidden buttons are squeezed to zero height, yet they still take the space key below.
    EXPECT_EQ(window().startButton()->height(), 0);
    EXPECT_EQ(window().stopButton()->height(), 0);

    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    // Ten entries less the two winners of one draw.
    EXPECT_EQ(engine().pool().count(), 8);
    EXPECT_EQ(window().startButton()->height(), 0);
}

TEST_F(DrawTest, SpaceDoesNotDrawWhileTheSettingsPanelIsOpen) {
    writeEvent(numberedList(10), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    f.program().prizePanel().panel().open();
    // Space sent to the window while the panel is open is ignored: no roll starts and the list
    // never refreshes.
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_EQ(cycle().refreshCount(), 0);
}
