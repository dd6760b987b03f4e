#include "app/ui/draw_program.h"
#include "config/config_file.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/results_log.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "results/ui/results_window.h"
#include "results/ui/results_window_controller.h"
#include "stage/ui/draw_window.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The results window reached from the real draw window's menu and keys, in the program as it
// is composed.
class RecordsInWindowTest : public ::testing::Test {
  protected:
    RecordsInWindowTest()
        : temp(fixture.folder), fakes(fixture.fakes), program(fixture.create()),
          window(&program.window()), settings(program.prizeSettings()) {
        EXPECT_TRUE(showAndActivate(*window));
    }

    // Runs check on the results window once it is open (the open call blocks until it
    // closes); check must close it. Returns whether a results window was seen.
    bool whileResultsOpen(const std::function<void(ResultsWindow*)>& check,
                          const std::function<void()>& open) {
        bool seen = false;
        // A local timer: it dies with this call even when no window opened.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* results = qobject_cast<ResultsWindow*>(QApplication::activeModalWidget());
            if (!results) {
                ADD_FAILURE() << "no results window";
                return;
            }
            seen = true;
            check(results);
            if (results->isVisible()) {
                ADD_FAILURE() << "the check left the results window open";
                results->close();
            }
        });
        timer.start(0);
        EXPECT_NO_FATAL_FAILURE(open());
        return seen;
    }

    ProgramFixture fixture;
    TempEventFolder& temp;
    FakeServices& fakes;
    DrawProgram& program;
    DrawWindow* window;
    PrizeSettings& settings;
};

TEST_F(RecordsInWindowTest, MenuEntryShowsTheResultsBufferUnderTheMainTitle) {
    ResultsLog& log = program.engine().results();
    log.appendResult("13800000001", codec::cp("一等奖"));
    log.appendResult("13800000002", codec::cp("一等奖"));
    window->mainTitle()->setText(QStringLiteral("年会"));

    EXPECT_TRUE(whileResultsOpen(
        [](ResultsWindow* results) {
            EXPECT_EQ(control<QLabel>(*results, QStringLiteral("透明标签_中奖结果"))->text(),
                      QStringLiteral("年会抽奖结果"));
            EXPECT_EQ(control<QTextEdit>(*results, QStringLiteral("编辑框1"))->toPlainText(),
                      QStringLiteral("13800000001  ------  一等奖\n"
                                     "13800000002  ------  一等奖\n"));
            results->close();
        },
        [&] { window->menu().viewResults->trigger(); }));
}

TEST_F(RecordsInWindowTest, F1OpensAndF1InsideCloses) {
    for (int round = 0; round < 2; ++round) {
        // The offscreen platform does not hand activation back when a dialog closes.
        ASSERT_TRUE(activate(*window));
        EXPECT_TRUE(whileResultsOpen(
            [](ResultsWindow* results) {
                ASSERT_TRUE(activate(*results));
                QTest::keyClick(results, Qt::Key_F1);
                EXPECT_FALSE(results->isVisible());
            },
            [&] { QTest::keyClick(window, Qt::Key_F1); }))
            << round;
    }
}

namespace {
// A key as the platform delivers it: to the window that is active, if any.
testing::AssertionResult pressOnActiveWindow(Qt::Key key) {
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 1000))
        return testing::AssertionFailure() << "no window is active to take the key";
    QTest::keyClick(QApplication::activeWindow(), key);
    return testing::AssertionSuccess();
}
} // namespace

TEST_F(RecordsInWindowTest, F1F1F1OpensClosesAndOpensWithoutAClickBetween) {
    int opened = 0;
    const auto closeWithF1 = [&](ResultsWindow* results) {
        ++opened;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == results; }, 1000))
            << "the results window did not take the keyboard";
        // Escape is not one of the ways to close it.
        EXPECT_TRUE(pressOnActiveWindow(Qt::Key_Escape));
        EXPECT_TRUE(results->isVisible());
        EXPECT_TRUE(pressOnActiveWindow(Qt::Key_F1));
        EXPECT_FALSE(results->isVisible());
    };
    EXPECT_TRUE(
        whileResultsOpen(closeWithF1, [] { EXPECT_TRUE(pressOnActiveWindow(Qt::Key_F1)); }));
    // The draw window takes the keyboard back as the results window closes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 1000));
    EXPECT_TRUE(
        whileResultsOpen(closeWithF1, [] { EXPECT_TRUE(pressOnActiveWindow(Qt::Key_F1)); }));
    EXPECT_EQ(opened, 2);
}
