/*
 * Runs the whole program on the offscreen platform with two screens: a primary laptop at 1366 ×
 * 768 and a projector at 1920 × 1080. The tests check which screen the draw window takes and the
 * menu entries that choose it. A choice is stored by screen name under keys::kStageScreen. The
 * layout rescales when the screen changes, and an unattached stored name falls back to the
 * projector. start() must run before any window or entry lookup; it writes five numbered names and
 * the given config, then starts and shows the program.
 */
#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "results/ui/results_window.h"
#include "results/ui/results_window_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_controller.h"
#include "stage/ui/screen_menu.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The draw on a laptop (the primary screen, 1366 x 768) with a projector beside it
// (1920 x 1080, to its right).
class ScreenChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This fails when main did not set QT_QPA_PLATFORM with the two-screen config file.
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the two-screen platform is not set";
        laptop = QGuiApplication::screens()[0];
        projector = QGuiApplication::screens()[1];
        ASSERT_EQ(QGuiApplication::primaryScreen(), laptop);
    }

    // Starts the program on an event whose peizhi.a holds config.
    void start(const char* config = "") {
        f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 5));
        f.folder.writeFile("/peizhi.a", codec::cp(config));
        f.create();
        // A failed ASSERT in a helper only returns from the helper, so tests wrap start() in
        // ASSERT_NO_FATAL_FAILURE to stop there.
        ASSERT_TRUE(f.program().lifecycle().start());
        ASSERT_TRUE(showAndActivate(window()));
    }

    DrawWindow& window() { return f.window(); }
    QAction* entry(const char* objectName) {
        // Looks the action up by object name in the window-size menu; it can be null, which is why
        // the first test checks both.
        return control<QAction>(*window().menu().windowSize, objectName);
    }
    QByteArray stored(const ConfigKey& key) { return f.program().config().read(key); }

    QScreen* laptop = nullptr;
    QScreen* projector = nullptr;
    ProgramFixture f;
};

// Without a choice the show takes the projector: the largest screen that is not the primary.
TEST_F(ScreenChoiceTest, TheWindowSizeMenuListsEveryScreenWithTheStageScreenChecked) {
    ASSERT_NO_FATAL_FAILURE(start());
    QAction* first = entry("screenChoice1");
    QAction* second = entry("screenChoice2");
    ASSERT_TRUE(first && second);
    // An entry shows the number, the screen name and the size, and only the primary is marked.
    EXPECT_EQ(first->text(), QStringLiteral("屏幕1：laptop（1366×768） 主屏幕"));
    EXPECT_EQ(second->text(), QStringLiteral("屏幕2：projector（1920×1080）"));
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(window().stageScreen(), projector);
    EXPECT_EQ(window().geometry(), projector->geometry());
    // Nothing is stored until the operator chooses.
    EXPECT_TRUE(stored(keys::kStageScreen).isEmpty());
}

TEST_F(ScreenChoiceTest, ChoosingTheProjectorPutsTheFullScreenWindowThereAndStoresIt) {
    ASSERT_NO_FATAL_FAILURE(start("[zbt]\r\n显示屏幕=laptop\r\n"));
    ASSERT_EQ(window().stageScreen(), laptop);
    // The title starts at 683 of a 1366-wide laptop screen. After the move it is at 683 × 1920 /
    // 1366 = 960, and its top is floor(100 × 1080 / 768) = floor(140.6) = 140.
    window().mainTitle()->move(683, 100);
    ASSERT_EQ(window().mainTitle()->width(), 1366);
    entry("screenChoice2")->trigger();
    EXPECT_EQ(window().stageScreen(), projector);
    EXPECT_EQ(window().geometry(), projector->geometry());
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_EQ(stored(keys::kStageScreen), "projector");
    EXPECT_TRUE(entry("screenChoice2")->isChecked());
    EXPECT_FALSE(entry("screenChoice1")->isChecked());
    // The screen elements keep their places in proportion; the titles span the new width.
    EXPECT_EQ(window().mainTitle()->pos(), QPoint(960, 140));
    EXPECT_EQ(window().mainTitle()->width(), 1920);
    EXPECT_EQ(window().congratsLabel()->width(), 1920);

    // Windowed, it stays on the projector, 20 pixels smaller each way.
    window().menu().windowed->trigger();
    EXPECT_TRUE(projector->geometry().contains(window().geometry().center()));
    // That is 1920 − 20 by 1080 − 20.
    EXPECT_EQ(window().size(), QSize(1900, 1060));
}

TEST_F(ScreenChoiceTest, TheStoredScreenIsUsedAtStartAndTheLayoutScalesToItsSize) {
    ASSERT_NO_FATAL_FAILURE(start("[zbt]\r\n显示屏幕=projector\r\n"
                                  "[weizhi]\r\n屏幕宽度=1366\r\n屏幕高度=768\r\n"
                                  "[zweizhi]\r\n标签1左边=683\r\n标签1顶边=384\r\n"));
    EXPECT_EQ(window().stageScreen(), projector);
    EXPECT_EQ(window().geometry(), projector->geometry());
    // Scaling from the stored 1366 × 768: 683 × 1920 / 1366 = 960 and 384 × 1080 / 768 = 540.
    EXPECT_EQ(window().mainTitle()->pos(), QPoint(960, 540));
    EXPECT_EQ(window().mainTitle()->width(), 1920);
    EXPECT_EQ(f.program().layoutController().screenSize(), QSize(1920, 1080));
    EXPECT_TRUE(entry("screenChoice2")->isChecked());
}

TEST_F(ScreenChoiceTest, AStoredScreenThatIsNotAttachedFallsBackToTheProjector) {
    ASSERT_NO_FATAL_FAILURE(start("[zbt]\r\n显示屏幕=HDMI-9\r\n"));
    EXPECT_EQ(window().stageScreen(), projector);
    EXPECT_EQ(window().geometry(), projector->geometry());
    // The fallback does not overwrite the stored name.
    EXPECT_EQ(stored(keys::kStageScreen), "HDMI-9"); // kept for when it is attached again
}

TEST_F(ScreenChoiceTest, TheResultsWindowOpensOnTheDrawWindowsScreen) {
    ASSERT_NO_FATAL_FAILURE(start());
    entry("screenChoice2")->trigger();
    QRect shownAt;
    // The results window is modal, so trigger() below does not return until it closes. The
    // zero-delay timer runs inside its event loop to record the geometry and close it. An ASSERT
    // failing inside the lambda only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* results = qobject_cast<ResultsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(results, nullptr);
        shownAt = results->geometry();
        results->close();
    });
    window().menu().viewResults->trigger();
    EXPECT_EQ(shownAt, projector->geometry());
}
