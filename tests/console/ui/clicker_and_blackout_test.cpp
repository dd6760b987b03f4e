/*
 * Drives the clicker keys (PageUp, PageDown, B and the period) through the show and through the
 * console. It also checks the blackout of the projector, the cursor that hides over a resting
 * show, and the console's preview of the show. The clicker moves the level choice and starts or
 * stops the DrawCycle. The blackout is reached through the controller and must leave the draw
 * state untouched while silencing the start keys.
 */
#include "console/ui/console_fixture.h"
#include "console/ui/idle_cursor.h"
#include "console/ui/show_preview.h"
#include "stage/ui/settings_frame.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// The presenter's clicker (PageDown, PageUp, B, ".") in the show and in the console, the
// blackout of the projector, the idle cursor and the preview of the show.
using ClickerTest = ConsoleTest;

TEST_F(ClickerTest, PageUpWithoutALevelChoosesTheLowestLevelWithPlacesThenGoesUp) {
    ASSERT_NO_FATAL_FAILURE(start());
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    EXPECT_EQ(selectorText(), QStringLiteral("三等奖"));
    // Announced as a choice of the level is: the prize's name on the show.
    EXPECT_EQ(show().prizeNameLabel()->text(), QStringLiteral("三等奖"));

    // A level with no place left is passed over.
    engine().state().setDrawnCount(2, 2);
    // Level 2 (quota 2) is now full and level 3 (quota 3) has one place drawn, so the next PageUp
    // from level 4 lands on level 3 with two places left.
    engine().state().setDrawnCount(3, 1);
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    EXPECT_EQ(selectorText(), QStringLiteral("二等奖"));
    EXPECT_EQ(show().progressLabel()->text(), QStringLiteral("二等奖 已抽取1名"));
    // Above level 3, level 2 is full and is skipped, so the choice goes to level 1.
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    EXPECT_EQ(selectorText(), QStringLiteral("特等奖"));
    // Nothing above the special prize: the choice stays.
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    EXPECT_EQ(selectorText(), QStringLiteral("特等奖"));
}

TEST_F(ClickerTest, PageDownStartsAndStopsTheDrawOnTheShowAndInTheConsole) {
    ASSERT_NO_FATAL_FAILURE(start());
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    QTest::keyClick(show().startButton(), Qt::Key_PageDown);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    QTest::qWait(20);
    // Level 4 draws two per draw, so stopping once leaves it at 2 drawn.
    QTest::keyClick(show().stopButton(), Qt::Key_PageDown);
    EXPECT_NE(cycle().state(), DrawCycle::State::Rolling);
    EXPECT_EQ(engine().state().drawnCount(4), 2);

    ASSERT_NO_FATAL_FAILURE(openConsole());
    ASSERT_TRUE(activate(console()));
    // From level 4, PageUp moves up to level 3 even though level 4 still has places left. Its draw
    // of two brings level 3 to 2 drawn.
    QTest::keyClick(&console(), Qt::Key_PageUp);
    EXPECT_EQ(selectorText(), QStringLiteral("二等奖"));
    QTest::keyClick(&console(), Qt::Key_PageDown);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    QTest::qWait(20);
    QTest::keyClick(&console(), Qt::Key_PageDown);
    EXPECT_EQ(engine().state().drawnCount(3), 2);
}

TEST_F(ClickerTest, PageDownKeepsTheSpaceBarsRuleAboutTheSettingsPanel) {
    ASSERT_NO_FATAL_FAILURE(start());
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    // While the settings frame is shown, PageDown is ignored just as the space bar is. Once the
    // frame is hidden, the same key starts rolling.
    show().settingsFrame()->show();
    QTest::keyClick(&show(), Qt::Key_PageDown);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    show().settingsFrame()->hide();
    QTest::keyClick(&show(), Qt::Key_PageDown);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
}

TEST_F(ClickerTest, BlackoutCoversTheShowKeepsItsStateAndSilencesTheStartKeys) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    ASSERT_TRUE(activate(show()));
    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    const QString progress = show().progressLabel()->text();

    QTest::keyClick(show().startButton(), Qt::Key_B);
    Blackout& blackout = controller().blackout();
    ASSERT_TRUE(blackout.isActive());
    // The curtain is a child that fills the show's whole rectangle and is the topmost widget at
    // its centre.
    EXPECT_EQ(blackout.curtain()->geometry(), show().rect());
    EXPECT_EQ(show().childAt(show().rect().center()), blackout.curtain());
    EXPECT_TRUE(console().blackoutBanner()->isVisible());
    EXPECT_EQ(console().blackoutBanner()->text(), QStringLiteral("投影已黑屏"));

    // Space and PageDown do nothing on the black show.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_PageDown}) {
        QTest::keyClick(show().startButton(), key);
        QTest::keyClick(&show(), key);
        EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    }
    // A control that raises itself stays behind the curtain.
    show().startButton()->raise();
    EXPECT_EQ(show().childAt(show().startButton()->geometry().center()), blackout.curtain());

    // The period ends the blackout. The Space that follows starts rolling because the chosen level
    // survived the blackout.
    QTest::keyClick(show().startButton(), Qt::Key_Period);
    EXPECT_FALSE(blackout.isActive());
    EXPECT_FALSE(console().blackoutBanner()->isVisible());
    EXPECT_EQ(show().progressLabel()->text(), progress);
    QTest::keyClick(show().startButton(), Qt::Key_Space);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
}

TEST_F(ClickerTest, BlackoutFromTheConsoleAndTypingKeepsItsLetters) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    ASSERT_TRUE(activate(console()));
    QTest::keyClick(&console(), Qt::Key_B);
    EXPECT_TRUE(controller().blackout().isActive());
    QTest::keyClick(&console(), Qt::Key_B);
    EXPECT_FALSE(controller().blackout().isActive());

    // In the level selector's edit line a "b" is a letter of the level's name.
    ASSERT_TRUE(activate(show()));
    QLineEdit* edit = show().levelSelector()->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // In the editable selector both keys stay text, so "b." appears and no blackout starts.
    QTest::keyClick(edit, Qt::Key_B);
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(edit->text(), QStringLiteral("b."));
    EXPECT_FALSE(controller().blackout().isActive());
}

TEST_F(ClickerTest, TheCursorHidesOverTheShowAfterItRestsAndReturnsOnAMove) {
    ASSERT_NO_FATAL_FAILURE(start());
    IdleCursor& idle = controller().idleCursor();
    // The hide delay is shortened so the test waits only a fraction of a second.
    idle.timer()->setInterval(50); // the rest of 2 s, shortened
    QCursor::setPos(show().mapToGlobal(show().rect().center()));
    QTest::qWait(120);
    EXPECT_FALSE(idle.isHidden()) << "without the console the show behaves as before";

    ASSERT_NO_FATAL_FAILURE(openConsole());
    idle.timer()->setInterval(50);
    QCursor::setPos(show().mapToGlobal(show().rect().center()));
    // A mouse move over the show starts the rest that the 150 ms wait lets run out.
    QTest::mouseMove(&show(), show().rect().center());
    QTest::qWait(150);
    EXPECT_TRUE(idle.isHidden());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);

    // A move of five pixels restores the cursor at once and removes the blank override cursor.
    QTest::mouseMove(&show(), show().rect().center() + QPoint(5, 5));
    EXPECT_FALSE(idle.isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ClickerTest, ThePreviewFollowsTheShowAFewTimesASecond) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    ShowPreview* preview = console().preview();
    // Waiting two minimum intervals leaves time for at least one render of the show.
    QTest::qWait(2 * ShowPreview::kMinIntervalMs);
    ASSERT_FALSE(preview->picture().isNull());
    const QImage before = preview->picture();

    QTest::keyClick(show().startButton(), Qt::Key_PageUp);
    QTest::keyClick(show().startButton(), Qt::Key_PageDown);
    const int rendersBefore = preview->renderCount();
    QTest::qWait(1000);
    const int renders = preview->renderCount() - rendersBefore;
    // During one second of rolling, the preview renders at least twice and at most once per
    // minimum interval plus one.
    EXPECT_GE(renders, 2);
    EXPECT_LE(renders, 1000 / ShowPreview::kMinIntervalMs + 1);
    EXPECT_NE(preview->picture(), before);

    // The preview shows what the projector shows: black during a blackout.
    QTest::keyClick(show().stopButton(), Qt::Key_PageDown);
    controller().blackout().setActive(true);
    QTest::qWait(2 * ShowPreview::kMinIntervalMs);
    const QImage black = preview->picture();
    EXPECT_EQ(black.pixelColor(black.width() / 2, black.height() / 2), QColor(Qt::black));
}
