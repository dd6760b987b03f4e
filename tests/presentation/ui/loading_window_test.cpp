/*
 * Checks LoadingWindow from the outside. It has a fixed size and one red label, found by object
 * name, with set text, font and colour. It centres on the primary screen, paints a gradient
 * background, and offers a throttled keepPainted call that lets a busy loop still repaint. Each
 * test builds its own window and either inspects it unshown, grabs it to an image, or shows it and
 * counts the label's paint events through an event filter.
 */
#include "presentation/ui/loading_window.h"
#include "support/gui/widgets.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(LoadingWindow, IsASmallCentredWindowWithOneRedLine) {
    LoadingWindow window;
    EXPECT_EQ(window.size(), QSize(500, 60));
    auto* label = control<QLabel>(window, QStringLiteral("透明标签1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(0, 5, 500, 48));
    EXPECT_EQ(label->text(), QStringLiteral("正在载入抽奖号码库数据，请稍后..."));
    EXPECT_EQ(label->font().pixelSize(), 21);
    EXPECT_EQ(label->palette().color(QPalette::WindowText).red(), 212);
    EXPECT_TRUE(window.isWindow());

    window.showCentred();
    EXPECT_TRUE(window.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A tolerance of one pixel allows for integer rounding when the centre of each rectangle is
    // computed.
    EXPECT_LE(std::abs(window.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.geometry().center().y() - screen.center().y()), 1);
}

TEST(LoadingWindow, ShowsTheSavingText) {
    LoadingWindow window(LoadingWindow::savingText());
    EXPECT_EQ(window.text(), QStringLiteral("正在保存进度，请稍后..."));
    window.setText(LoadingWindow::loadingText());
    EXPECT_EQ(window.findChild<QLabel*>()->text(), LoadingWindow::loadingText());
}

TEST(LoadingWindow, PaintsABackgroundBehindTheText) {
    LoadingWindow window;
    const QImage shot = window.grab().toImage();
    // Samples the horizontal middle (x 250 of 500) near the top (y 8) and near the bottom (y 55)
    // of the 60-pixel-high window.
    const QColor top = shot.pixelColor(250, 8);
    const QColor bottom = shot.pixelColor(250, 55);
    EXPECT_GT(top.lightness(), bottom.lightness()); // a gradient, not a flat fill
    EXPECT_GT(top.red(), 200);
}

TEST(LoadingWindow, KeepPaintedWorksAtMostEveryFewMilliseconds) {
    LoadingWindow window;
    window.showCentred();
    // showCentred has just painted, so a call inside the interval returns false. After waiting
    // kRepaintIntervalMs + 10 one call paints and returns true, and an immediate second call is
    // refused again.
    EXPECT_FALSE(window.keepPainted()); // just painted
    QTest::qWait(LoadingWindow::kRepaintIntervalMs + 10);
    EXPECT_TRUE(window.keepPainted());
    EXPECT_FALSE(window.keepPainted());
}

namespace {
class PaintCounter : public QObject {
  public:
    // Returning false lets every event go on to the label, so counting does not stop it from
    // painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A job that changes the text and never returns to the event loop by itself.
void busyJob(LoadingWindow& window, bool keepPainted) {
    QElapsedTimer job;
    job.start();
    int line = 0;
    // Runs for 200 ms of wall time without processing events. The text changes on every pass, but
    // only keepPainted calls can bring it to the screen.
    while (job.elapsed() < 200) {
        window.setText(QStringLiteral("已载入 %1 行").arg(++line));
        if (keepPainted)
            window.keepPainted();
    }
}
} // namespace

TEST(LoadingWindow, RepaintsDuringALongJobThatCallsKeepPainted) {
    LoadingWindow window;
    window.showCentred();
    PaintCounter counter;
    window.findChild<QLabel*>()->installEventFilter(&counter);
    busyJob(window, false);
    // The filter sits on the label, so zero paints shows that setText alone does not repaint while
    // the loop holds the thread.
    EXPECT_EQ(counter.paints, 0); // without it the window would freeze
    busyJob(window, true);
    EXPECT_GE(counter.paints, 2);
}

TEST(LoadingWindow, AnEventNameGetsASecondLineUnderTheText) {
    LoadingWindow window;
    // The name label does not exist until setEventName is first called.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("标签_活动名称")), nullptr);
    window.setEventName(QStringLiteral("年会2026"));
    auto* name = control<QLabel>(window, QStringLiteral("标签_活动名称"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("活动：年会2026"));
    EXPECT_EQ(window.text(), LoadingWindow::loadingText()); // the red line is unchanged
    // Both lines fit, one under the other.
    const QRect red = control<QLabel>(window, QStringLiteral("透明标签1"))->geometry();
    // The name label must start at least 10 pixels below the red label's vertical middle, lie
    // wholly inside the window, and leave the width at 500.
    EXPECT_GE(name->geometry().top(), red.top() + red.height() / 2 + 10);
    EXPECT_TRUE(window.rect().contains(name->geometry()));
    EXPECT_EQ(window.width(), 500);
}
