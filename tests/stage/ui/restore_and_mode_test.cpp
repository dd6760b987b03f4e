/*
 * Checks how the layout controller restores control positions from peizhi.a, and how the
 * window-mode entries and the stored mode set the window's size, frame and check marks.
 * RestoreTest writes peizhi.a before running LayoutTest's set-up, so the program starts as the
 * last run left it. restorePositions then scales saved positions by the ratio of the given screen
 * size to the saved reference size. The last test covers a single-screen setup.
 */
#include "layout_fixture.h"
#include "platform/ui/image_button.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/screen_menu.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace {

// The primary screen's size is both the reference size written at exit and the expected
// full-screen size.
QSize screen() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

// Set-up is postponed: each test calls start with its config text, which must be written before
// the program is created.
class RestoreTest : public LayoutTest {
  protected:
    // Writes peizhi.a before the program starts, as the last run left it.
    void SetUp() override {}
    void start(const char* config) {
        f.folder.writeFile("/peizhi.a", codec::cp(config));
        LayoutTest::SetUp();
    }
};

TEST_F(RestoreTest, SavedPositionsAreScaledToTheCurrentScreen) {
    start("[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=768\r\n"
          "[zweizhi]\r\n标签1左边=512\r\n标签1顶边=384\r\n"
          "超级按钮_开始左边=333\r\n超级按钮_开始顶边=100\r\n"
          "超级按钮_停止左边=333\r\n超级按钮_停止顶边=100\r\n"
          "透明标签_按钮移动左边=532\r\n透明标签_按钮移动顶边=100\r\n"
          "动画框_奖品图片左边=100\r\n动画框_奖品图片顶边=300\r\n");
    // Scaling from 1024x768 to 1366x1024 turns 512 into 683 and 384 into 512; 532 becomes 709
    // although 532 × 1366 / 1024 ≈ 709.7, so results are rounded down.
    editor().restorePositions({1366, 1024});

    EXPECT_EQ(window().mainTitle()->pos(), QPoint(683, 512));
    EXPECT_EQ(window().startButton()->pos(), QPoint(444, 133));
    EXPECT_EQ(window().stopButton()->pos(), QPoint(444, 133));
    EXPECT_EQ(window().buttonHandle()->pos(), QPoint(709, 133));
    EXPECT_EQ(window().prizePicture()->pos(), QPoint(133, 400));
    // The prize name comes back above the picture, where the drag left it.
    EXPECT_EQ(window().prizeNameLabel()->pos(),
              QPoint(133, 400 - window().prizeNameLabel()->height()));
}

// An empty left value for the start button stops the restore of all three button controls, even
// though the stop button and the handle have full pairs.
TEST_F(RestoreTest, NoButtonIsRestoredWithoutTheStartButtonsLeft) {
    start("[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=768\r\n"
          "[zweizhi]\r\n超级按钮_开始左边=\r\n超级按钮_开始顶边=50\r\n"
          "超级按钮_停止左边=10\r\n超级按钮_停止顶边=20\r\n"
          "透明标签_按钮移动左边=30\r\n透明标签_按钮移动顶边=40\r\n");
    const QPoint start = window().startButton()->pos();
    const QPoint stop = window().stopButton()->pos();
    const QPoint handle = window().buttonHandle()->pos();

    editor().restorePositions({1280, 1024});

    EXPECT_EQ(window().startButton()->pos(), start);
    EXPECT_EQ(window().stopButton()->pos(), stop);
    EXPECT_EQ(window().buttonHandle()->pos(), handle);
}

// Without the reference-size section the pairs are applied as saved, whatever screen size is
// given.
TEST_F(RestoreTest, PositionsDraggedBeforeAnyExitComeBackUnscaled) {
    // A drag writes its pair at once; the reference size only comes with the exit.
    start("[zweizhi]\r\n标签2左边=300\r\n标签2顶边=250\r\n");
    editor().restorePositions({1920, 1080});
    EXPECT_EQ(window().subtitle()->pos(), QPoint(300, 250));
}

TEST_F(RestoreTest, ADraggedLayoutSurvivesExitAndTheNextStart) {
    start("");
    drag(window().levelLabel(), {25, -200}, Qt::ControlModifier);
    drag(window().buttonHandle(), {-100, 100}, Qt::ControlModifier);
    // The two Ctrl-drags give 11 positions, which are compared after a full restart through
    // writeExitPositions.
    const std::vector<layout::Position> dragged = editor().currentPositions();
    ASSERT_EQ(dragged.size(), 11u);
    ASSERT_TRUE(editor().writeExitPositions(screen()));

    f.destroy();
    LayoutTest::SetUp();
    editor().restorePositions(screen());

    for (const layout::Position& p : editor().currentPositions()) {
        const auto saved = std::find_if(dragged.begin(), dragged.end(),
                                        [&](const auto& d) { return d.element == p.element; });
        // Every element restored after the restart must sit where it was dragged.
        EXPECT_EQ(p.pos, saved->pos) << int(p.element);
    }
}

TEST_F(LayoutTest, WindowModeMenuEntriesSetCheckMarksGeometryAndTheStoredMode) {
    QAction* windowed = window().menu().windowed;
    QAction* fullScreen = window().menu().fullScreen;
    ASSERT_TRUE(windowed && fullScreen);

    // Switching to windowed keeps the position, sets the size to the screen less 20 pixels each
    // way, adds a frame and stores the mode.
    window().move(30, 40);
    windowed->trigger();
    EXPECT_EQ(window().pos(), QPoint(30, 40)); // the position stays
    EXPECT_TRUE(windowed->isChecked());
    EXPECT_FALSE(fullScreen->isChecked());
    EXPECT_FALSE(window().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window().isFullScreen());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().size(), screen() - QSize(20, 20));
    EXPECT_EQ(f.program().config().read(keys::kWindowMode), codec::cp("窗口"));

    fullScreen->trigger();
    EXPECT_TRUE(fullScreen->isChecked());
    EXPECT_FALSE(windowed->isChecked());
    EXPECT_TRUE(window().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window().isVisible());
    // Full screen drops the frame, covers the screen from (0, 0) and stores its own mode value.
    EXPECT_EQ(window().geometry(), QRect(QPoint(0, 0), screen()));
    EXPECT_EQ(f.program().config().read(keys::kWindowMode), codec::cp("全屏"));
}

TEST_F(RestoreTest, TheStoredModeIsAppliedAndWrittenBack) {
    struct Case {
        const char* config;
        bool windowed;
        const char* written;
    };
    // An unrecognised stored mode is treated like no stored mode: full screen, written back as the
    // full-screen value.
    const Case cases[] = {
        {"", false, "全屏"},
        {"[zbt]\r\n界面大小=其它\r\n", false, "全屏"},
        {"[zbt]\r\n界面大小=窗口\r\n", true, "窗口"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        f.folder.writeFile("/peizhi.a", codec::cp(c.config));
        // A fresh program is created and destroyed in each case so the stored mode is read anew.
        f.create();
        editor().applyStoredWindowMode(); // before the window is shown, as at start-up
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));

        EXPECT_EQ(window().menu().windowed->isChecked(), c.windowed);
        EXPECT_EQ(window().menu().fullScreen->isChecked(), !c.windowed);
        EXPECT_EQ(window().size(), c.windowed ? screen() - QSize(20, 20) : screen());
        EXPECT_EQ(window().isFullScreen(), !c.windowed);
        EXPECT_EQ(f.program().config().read(keys::kWindowMode), codec::cp(c.written));
        f.destroy();
    }
}

TEST_F(LayoutTest, WithOneScreenTheWindowSizeMenuOffersNoScreenChoice) {
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    // With one screen the screen menu has no entries and no screenChoice1 action exists.
    EXPECT_TRUE(f.program().layoutController().screenMenu().entries().isEmpty());
    EXPECT_EQ(window().menu().windowSize->findChild<QAction*>(QStringLiteral("screenChoice1")),
              nullptr);
    EXPECT_EQ(window().stageScreen(), QGuiApplication::primaryScreen());
    window().menu().fullScreen->trigger();
    EXPECT_EQ(window().geometry(), QGuiApplication::primaryScreen()->geometry());
    // Full screen on the primary screen stores no stage screen.
    EXPECT_TRUE(f.program().config().read(keys::kStageScreen).isEmpty());
}
