/*
 * Drives CelebrationController on a real 640x480 stage widget with one push button. A FakeClock
 * feeds LibraryRandom, and a PrizeSettings flag is read through a callback. celebrate() puts a
 * CelebrationOverlay over the stage that paints a fireworks show and closes after durationMs,
 * emitting started, focusStartButtonRequested and finished; cancel() closes it at once. The
 * overlay must cover the window, follow its size, let clicks through and keep focus off itself.
 * KeepClearTest advances the overlay by hand and grabs the stage as pixels, checking that sparks
 * avoid, and fade near, a region given by setKeepClear.
 */
#include "draw/prize_settings.h"
#include "platform/library_random.h"
#include "presentation/ui/celebration_controller.h"
#include "presentation/ui/celebration_overlay.h"
#include "support/fakes.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

class CelebrationTest : public ::testing::Test {
  protected:
    // random needs clock, and celebration needs stage, the settings callback and random. Members
    // are built in declaration order, so each exists before its user.
    CelebrationTest() : random(clock), celebration(stage, effectsDisabled(), random) {
        stage.resize(640, 480);
        button = new QPushButton(QStringLiteral("开始"), &stage);
        button->setGeometry(270, 200, 100, 40);
        // The stage is shown so that grabs, mouse clicks and visibility checks act on a real
        // window.
        stage.show();
        // 300 ms keeps the self-closing test short; tests that need the show to stay open set
        // 60000.
        celebration.setDurationMs(300);
    }

    // The controller calls this each time, so a flag set after construction still takes effect.
    CelebrationController::EffectsDisabled effectsDisabled() {
        return [this] { return settings.flag(PrizeSettings::Flag::DisableEffects); };
    }

    QWidget stage;
    QPushButton* button = nullptr;
    PrizeSettings settings;
    FakeClock clock;
    LibraryRandom random;
    CelebrationController celebration;
};

TEST_F(CelebrationTest, ShowsOverTheWholeWindowAndClosesItselfWhenTimeIsUp) {
    QSignalSpy started(&celebration, &CelebrationController::started);
    QSignalSpy focus(&celebration, &CelebrationController::focusStartButtonRequested);
    QSignalSpy finished(&celebration, &CelebrationController::finished);
    celebration.celebrate();
    ASSERT_TRUE(celebration.isShowing());
    CelebrationOverlay* overlay = celebration.overlay();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), stage.rect());
    EXPECT_EQ(stage.children().last(), overlay); // in front of every control
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(focus.size(), 1);

    // Painted frames are awaited first, which shows the overlay animated before it closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->framesPainted() >= 3; }, 1000));
    // 2 s leaves a wide margin over the 300 ms duration.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !celebration.isShowing(); }, 2000));
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(CelebrationTest, DefaultsToFourSeconds) {
    CelebrationController fresh(stage, effectsDisabled(), random);
    // A controller without setDurationMs shows for 4000 ms.
    EXPECT_EQ(fresh.durationMs(), 4000);
}

TEST_F(CelebrationTest, PicksOneOfThreeShowsAsTheLibraryRandomDecides) {
    // Seeding a second LibraryRandom at the same clock time and drawing from 1 to 3 gives the
    // expected style. Both started's first argument and the overlay's style must equal it.
    clock.now = 777;
    LibraryRandom expected(clock);
    expected.seed();
    const int style = expected.nextInt(1, 3);
    QSignalSpy started(&celebration, &CelebrationController::started);
    celebration.celebrate();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0].toInt(), style);
    EXPECT_EQ(int(celebration.overlay()->style()), style);
}

TEST_F(CelebrationTest, EveryStyleComesUpOverManyCelebrations) {
    QSet<int> seen;
    QSignalSpy started(&celebration, &CelebrationController::started);
    // Each round moves the clock on by 37 so the seed changes. The loop stops once all three
    // styles have come up, or after 30 rounds.
    for (int i = 0; i < 30 && seen.size() < 3; ++i) {
        clock.now += 37;
        celebration.celebrate();
        seen.insert(started.last()[0].toInt());
        celebration.cancel();
    }
    EXPECT_EQ(seen, (QSet<int>{1, 2, 3}));
}

TEST_F(CelebrationTest, NothingShowsWhileEffectsAreDisabled) {
    settings.setFlag(PrizeSettings::Flag::DisableEffects, true);
    QSignalSpy focus(&celebration, &CelebrationController::focusStartButtonRequested);
    celebration.celebrate();
    EXPECT_FALSE(celebration.isShowing());
    // With effects disabled, no overlay is created and no focus request is sent.
    EXPECT_EQ(celebration.overlay(), nullptr);
    EXPECT_EQ(focus.size(), 0);
}

TEST_F(CelebrationTest, CancelClosesAtOnceAndIsHarmlessWhenNothingShows) {
    QSignalSpy finished(&celebration, &CelebrationController::finished);
    // Cancelling with nothing showing emits nothing. A repeated cancel after closing emits nothing
    // either, so finished fires once per shown celebration.
    celebration.cancel();
    EXPECT_EQ(finished.size(), 0);
    celebration.setDurationMs(60000);
    celebration.celebrate();
    celebration.cancel();
    EXPECT_FALSE(celebration.isShowing());
    EXPECT_EQ(finished.size(), 1);
    celebration.cancel();
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(CelebrationTest, ANewCelebrationReplacesTheOneShowing) {
    celebration.setDurationMs(60000);
    celebration.celebrate();
    // QPointer becomes null if the first overlay is deleted, so the check accepts the old overlay
    // being either deleted or hidden.
    QPointer<CelebrationOverlay> first = celebration.overlay();
    celebration.celebrate();
    EXPECT_NE(celebration.overlay(), first.data());
    EXPECT_TRUE(first.isNull() || first->isHidden());
    // Exactly one overlay among the stage's children may remain visible.
    const auto overlays = stage.findChildren<CelebrationOverlay*>();
    EXPECT_EQ(std::count_if(overlays.begin(), overlays.end(),
                            [](CelebrationOverlay* o) { return !o->isHidden(); }),
              1);
}

TEST_F(CelebrationTest, ClicksGoThroughToTheWindowBelow) {
    celebration.setDurationMs(60000);
    celebration.celebrate();
    ASSERT_TRUE(celebration.isShowing());
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint centre = button->geometry().center();
    // childAt must skip the overlay and find the button under it.
    EXPECT_EQ(stage.childAt(centre), button);
    // The click is sent to the window handle, as a system click would be, not straight to the
    // button.
    QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(celebration.overlay()->focusPolicy(), Qt::NoFocus);
}

TEST_F(CelebrationTest, FollowsTheWindowWhenItIsResized) {
    celebration.setDurationMs(60000);
    celebration.celebrate();
    stage.resize(900, 500);
    // The overlay's geometry must already match the new size right after the resize.
    EXPECT_EQ(celebration.overlay()->geometry(), QRect(0, 0, 900, 500));
}

// Sparks fill the middle of the stage, where a winners' text stands, while the show runs.
class KeepClearTest : public CelebrationTest {
  protected:
    // Yellow 40 px text on black makes any spark drawn over the names change the grabbed pixels.
    KeepClearTest() {
        stage.setStyleSheet(QStringLiteral("background: black"));
        stage.setAutoFillBackground(true);
        names = new QLabel(QStringLiteral("张三 13800000000\n李四 13900000000"), &stage);
        names->setStyleSheet(QStringLiteral("color: yellow; font-size: 40px"));
        names->setGeometry(80, 90, 480, 300);
        celebration.setDurationMs(60000);
    }

    // Runs the show by hand until its sparks have crossed the names' rectangle; returns
    // whether the names looked the same on every frame.
    bool namesStayUntouched() {
        // Reference picture of the names, taken before any overlay exists.
        const QImage before = stage.grab(names->geometry()).toImage();
        celebration.celebrate();
        CelebrationOverlay* overlay = celebration.overlay();
        bool sparksCrossed = false;
        bool untouched = true;
        // 150 frames of 1/60 s make 2.5 s of show; the names are grabbed on every 15th frame, 10
        // times in all.
        for (int frame = 0; frame < 150; ++frame) {
            overlay->advanceFrame(1.0 / 60);
            for (const fireworks::Spark& s : overlay->fireworkShow().sparks())
                sparksCrossed |= names->geometry().contains(QPoint(int(s.x), int(s.y)));
            if (frame % 15 == 0)
                untouched &= stage.grab(names->geometry()).toImage() == before;
        }
        // If no spark crossed the names, an untouched result would prove nothing.
        EXPECT_TRUE(sparksCrossed) << "the show never reached the names";
        return untouched;
    }

    QLabel* names = nullptr;
};

TEST_F(KeepClearTest, WithoutAKeptRegionSparksCoverTheNames) {
    // With no keep-clear callback the sparks must change the names, which shows the pixel check
    // can fail.
    EXPECT_FALSE(namesStayUntouched());
}

TEST_F(KeepClearTest, SparksNeverCoverTheNamesKeptClear) {
    // The callback returns the label's current geometry each time it is called.
    celebration.setKeepClear([this] { return QRegion(names->geometry()); });
    EXPECT_TRUE(namesStayUntouched());
    const CelebrationOverlay* overlay = celebration.overlay();
    // Both the spark area and the last repainted region must leave out the names.
    EXPECT_FALSE(overlay->sparkArea().intersects(names->geometry()));
    EXPECT_FALSE(overlay->lastRepaint().intersects(names->geometry()));
    // The rest of the stage is theirs.
    EXPECT_TRUE(overlay->sparkArea().contains(QPoint(20, 20)));
    EXPECT_TRUE(overlay->sparkArea().contains(QPoint(620, 460)));
}

// The brightest a pixel of the image gets (the largest of its three colours).
static int brightest(const QImage& image) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            most = std::max({most, qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    return most;
}

TEST_F(KeepClearTest, SparksFadeOutNearTheNamesInsteadOfStoppingAtAHardEdge) {
    celebration.setKeepClear([this] { return QRegion(names->geometry()); });
    celebration.celebrate();
    CelebrationOverlay* overlay = celebration.overlay();
    // A band a few pixels wide right around the names, outside them.
    const QRect around = names->geometry().adjusted(-6, -6, 6, 6);
    int atTheEdge = 0;
    bool sparksNear = false;
    for (int frame = 0; frame < 150; ++frame) {
        overlay->advanceFrame(1.0 / 60);
        for (const fireworks::Spark& spark : overlay->fireworkShow().sparks())
            sparksNear |= around.contains(QPoint(int(spark.x), int(spark.y))) &&
                          !names->geometry().contains(QPoint(int(spark.x), int(spark.y)));
        // Pixels are sampled on every fifth frame, 30 grabs over the run.
        if (frame % 5 != 0)
            continue;
        const QImage stageNow = stage.grab().toImage();
        // Four 6 px strips, top, bottom, left and right, cover the band. QRect's bottom() and
        // right() are inclusive, so bottom() - 5 starts the last six rows.
        for (const QRect& side : {QRect(around.left(), around.top(), around.width(), 6),
                                  QRect(around.left(), around.bottom() - 5, around.width(), 6),
                                  QRect(around.left(), around.top(), 6, around.height()),
                                  QRect(around.right() - 5, around.top(), 6, around.height())})
            atTheEdge = std::max(atTheEdge, brightest(stageNow.copy(side)));
    }
    EXPECT_TRUE(sparksNear) << "no spark came close to the names";
    // Staying below 64 of 255 in every channel means sparks near the names are dim, not cut off at
    // full brightness.
    EXPECT_LT(atTheEdge, 64) << "sparks stop at a hard edge around the names";
}

TEST_F(KeepClearTest, TheKeptRegionFollowsTheTextWhileTheShowRuns) {
    QRegion kept(names->geometry());
    // The callback returns kept by reference, so reassigning kept during the show moves the kept
    // region.
    celebration.setKeepClear([&kept] { return kept; });
    celebration.celebrate();
    CelebrationOverlay* overlay = celebration.overlay();
    kept = QRegion(0, 0, 100, 50);
    // One advanceFrame must read the moved region again: the corner is then excluded, and the
    // names' rectangle is open to sparks once more.
    overlay->advanceFrame(1.0 / 60);
    EXPECT_FALSE(overlay->sparkArea().intersects(QRect(0, 0, 100, 50)));
    EXPECT_TRUE(overlay->sparkArea().intersects(names->geometry()));
}
