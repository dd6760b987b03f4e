#include "console/ui/console_fixture.h"
#include "platform/ui/qt_dialogs.h"
#include "results/ui/results_window.h"
#include "stage/ui/screen_menu.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

// The show on the projector, the console on the laptop, and every dialog over the console.
class TwoScreensTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the two-screen platform is not set";
        laptop = QGuiApplication::screens()[0];
        projector = QGuiApplication::screens()[1];
        ASSERT_EQ(QGuiApplication::primaryScreen(), laptop);
    }

    // Starts as the program does: real dialogs, the console first, then the show.
    void startWithRealDialogs() {
        ASSERT_NO_FATAL_FAILURE(start(&qtDialogs));
        qtDialogs.setOwner(&show());
        qtDialogs.setOperatorSurface(&console());
        controller().openForSeveralScreens();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&console()));
        ASSERT_TRUE(activate(console()));
    }

    // What a modal dialog opened by the next action looked like; it is answered by clicking
    // the button with the given text.
    struct SeenDialog {
        QString text;
        QWidget* parent = nullptr;
        QScreen* screen = nullptr;
        QRect geometry;
    };
    SeenDialog answerNextDialog(const std::function<void()>& action, const QString& button) {
        SeenDialog seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->text(), box->parentWidget(), box->screen(), box->geometry()};
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
        action();
        return seen;
    }

    QtDialogs qtDialogs;
    QScreen* laptop = nullptr;
    QScreen* projector = nullptr;
};

TEST_F(TwoScreensTest, TheShowFillsTheProjectorAndTheConsoleOpensOnTheLaptop) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    EXPECT_EQ(show().stageScreen(), projector);
    EXPECT_EQ(show().geometry(), projector->geometry());
    EXPECT_TRUE(show().isFullScreen());
    EXPECT_EQ(console().screen(), laptop);
    EXPECT_TRUE(laptop->geometry().contains(console().geometry()));
    EXPECT_EQ(console().size(), ConsoleWindow::kDesignedSize.boundedTo(laptop->availableSize()));
    EXPECT_TRUE(show().menu().console->isChecked());
}

TEST_F(TwoScreensTest, ARefusalOpensOverTheConsoleOnItsScreen) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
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
    clickLevel(2);
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    QTableWidget* results = console().resultsPanel()->results();
    ASSERT_EQ(results->rowCount(), 1);
    results->selectRow(0);
    const SeenDialog seen = answerNextDialog(
        [&] { click(console().resultsPanel()->forfeitButton()); }, QStringLiteral("确定"));
    EXPECT_TRUE(seen.text.contains(cell(results, 0, 2))) << seen.text.toStdString();
    EXPECT_EQ(seen.parent, &console());
    EXPECT_EQ(seen.screen, laptop);
    EXPECT_EQ(engine().state().drawnCount(2), 0);
    EXPECT_EQ(cell(results, 0, 3), QStringLiteral("放弃领奖"));
}

TEST_F(TwoScreensTest, TheClickerDrawsAndBlacksOutTheProjector) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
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
    QAction* laptopEntry = show().menu().windowSize->findChild<QAction*>("screenChoice1");
    ASSERT_NE(laptopEntry, nullptr);
    laptopEntry->trigger();
    EXPECT_EQ(show().geometry(), laptop->geometry());
    EXPECT_EQ(console().screen(), projector);
    EXPECT_TRUE(projector->geometry().contains(console().geometry()));
}
