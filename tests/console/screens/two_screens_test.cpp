/*
 * Runs the whole program with two screens attached, a projector and a laptop, and checks where
 * each window and dialog lands. Every test starts through startWithRealDialogs, so dialogs are
 * real. answerNextDialog answers each one and reports it as a SeenDialog with its text, parent,
 * screen and geometry. The show is expected on its stage screen and the console on the other
 * screen, and this is checked again after the console closes, after the operator picks a screen
 * and after the screens change.
 */
#include "console/screens/two_screens_fixture.h"
#include "results/ui/results_window.h"
#include "stage/ui/screen_menu.h"

#include <QMenu>

TEST_F(TwoScreensTest, TheShowFillsTheProjectorAndTheConsoleOpensOnTheLaptop) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    EXPECT_EQ(show().stageScreen(), projector);
    EXPECT_EQ(show().geometry(), projector->geometry());
    EXPECT_TRUE(show().isFullScreen());
    EXPECT_EQ(console().screen(), laptop);
    EXPECT_TRUE(laptop->geometry().contains(console().geometry()));
    // The console keeps its designed size unless the laptop's available area is smaller, in which
    // case boundedTo clips each dimension to it.
    EXPECT_EQ(console().size(), ConsoleWindow::kDesignedSize.boundedTo(laptop->availableSize()));
    EXPECT_TRUE(show().menu().console->isChecked());
}

TEST_F(TwoScreensTest, ARefusalOpensOverTheConsoleOnItsScreen) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    // Runs the click and answers the dialog it opens with the button labelled 确定, so the refusal
    // for no chosen level never blocks the test.
    const SeenDialog seen =
        answerNextDialog([&] { click(console().drawButton()); }, QStringLiteral("确定"));
    EXPECT_EQ(seen.text, QStringLiteral("您没有选择任何奖项，请选择！"));
    EXPECT_EQ(seen.parent, &console());
    EXPECT_EQ(seen.screen, laptop);
    EXPECT_TRUE(laptop->geometry().contains(seen.geometry.center()));
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);

    // The same refusal from the show's own button also opens on the laptop.
    const SeenDialog fromShow =
        answerNextDialog([&] { show().startButton()->click(); }, QStringLiteral("确定"));
    EXPECT_EQ(fromShow.screen, laptop);

    // With the console closed, dialogs go back over the show.
    show().menu().console->trigger();
    const SeenDialog alone =
        answerNextDialog([&] { show().startButton()->click(); }, QStringLiteral("确定"));
    EXPECT_EQ(alone.parent, &show());
    EXPECT_EQ(alone.screen, projector);
}

TEST_F(TwoScreensTest, TheForfeitConfirmationOpensOnTheConsolesScreen) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    // Level 2 draws one winner per draw, so one draw leaves exactly one result row to select.
    clickLevel(2);
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    QTableWidget* results = console().resultsPanel()->results();
    ASSERT_EQ(results->rowCount(), 1);
    results->selectRow(0);
    const SeenDialog seen = answerNextDialog(
        [&] { click(console().resultsPanel()->forfeitButton()); }, QStringLiteral("确定"));
    // Column 2 of the results holds the winner's entry, which the confirmation must name.
    EXPECT_TRUE(seen.text.contains(cell(results, 0, 2))) << seen.text.toStdString();
    EXPECT_EQ(seen.parent, &console());
    EXPECT_EQ(seen.screen, laptop);
    // Confirming gives back the single drawn place of level 2, so its drawn count falls from 1 to
    // 0.
    EXPECT_EQ(engine().state().drawnCount(2), 0);
    EXPECT_EQ(cell(results, 0, 3), QStringLiteral("放弃领奖"));
}

TEST_F(TwoScreensTest, TheClickerDrawsAndBlacksOutTheProjector) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    // With no level chosen, PageUp picks the lowest level with places, level 4. The two PageDowns
    // that follow start and stop a draw of two.
    QTest::keyClick(&console(), Qt::Key_PageUp);
    EXPECT_EQ(selectorText(), QStringLiteral("三等奖"));
    QTest::keyClick(&console(), Qt::Key_PageDown);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    QTest::qWait(20);
    QTest::keyClick(&console(), Qt::Key_PageDown);
    EXPECT_EQ(engine().state().drawnCount(4), 2);
    EXPECT_EQ(console().resultsPanel()->currentWinners()->count(), 2);

    QTest::keyClick(&console(), Qt::Key_Period);
    ASSERT_TRUE(controller().blackout().isActive());
    QWidget* curtain = controller().blackout().curtain();
    // The curtain's global rectangle, built from its mapped origin and its size, must cover
    // exactly the projector.
    EXPECT_EQ(QRect(curtain->mapToGlobal(QPoint()), curtain->size()), projector->geometry());
    EXPECT_TRUE(console().blackoutBanner()->isVisible());
    // Keys on the black show do not start a draw.
    ASSERT_TRUE(activate(show()));
    QTest::keyClick(show().startButton(), Qt::Key_PageDown);
    EXPECT_NE(cycle().state(), DrawCycle::State::Rolling);
}

TEST_F(TwoScreensTest, F1InTheConsoleOpensTheResultsWindowOnTheProjector) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    QRect shownAt;
    // The results window is modal, so the key click below returns only when it closes. This
    // zero-delay timer runs inside that modal loop, records where the window opened and closes it.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<ResultsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shownAt = window->geometry();
        window->close();
    });
    QTest::keyClick(&console(), Qt::Key_F1);
    EXPECT_EQ(shownAt, projector->geometry());
}

TEST_F(TwoScreensTest, TheConsoleLeavesTheScreenTheOperatorGivesTheShow) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    // The second entry of the window-size menu is the laptop here. Triggering it moves the show
    // there and pushes the console to the projector.
    QAction* laptopEntry = show().menu().windowSize->findChild<QAction*>("screenChoice1");
    ASSERT_NE(laptopEntry, nullptr);
    laptopEntry->trigger();
    EXPECT_EQ(show().geometry(), laptop->geometry());
    EXPECT_EQ(console().screen(), projector);
    EXPECT_TRUE(projector->geometry().contains(console().geometry()));
}

// A change of screens (here announced as a change of primary) places both windows afresh from
// the stored choice: the show takes the chosen screen when it is attached, the projector when
// the chosen one is gone, and the console always the other screen.
TEST_F(TwoScreensTest, AChangeOfScreensFollowsTheStoredChoiceAndKeepsTheConsoleOffTheShow) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    // Stores a screen choice in the configuration, announces a screen change and processes events,
    // so both windows are placed again before the checks.
    const auto screensChanged = [&](const QString& stored) {
        program().config().write(keys::kStageScreen, codec::fromUnicode(stored));
        emit qApp->primaryScreenChanged(laptop);
        QCoreApplication::processEvents();
    };
    screensChanged(laptop->name());
    EXPECT_EQ(show().stageScreen(), laptop);
    EXPECT_EQ(show().geometry(), laptop->geometry());
    ASSERT_TRUE(console().isVisible());
    EXPECT_EQ(console().screen(), projector);
    EXPECT_TRUE(projector->geometry().contains(console().geometry()));

    // A stored name that matches no attached screen sends the show back to the projector and the
    // console back to the laptop.
    screensChanged(QStringLiteral("gone-screen"));
    EXPECT_EQ(show().stageScreen(), projector);
    EXPECT_EQ(show().geometry(), projector->geometry());
    EXPECT_TRUE(show().isVisible());
    ASSERT_TRUE(console().isVisible());
    EXPECT_EQ(console().screen(), laptop);
    EXPECT_TRUE(laptop->geometry().contains(console().geometry()));
}
