/*
 * Tests FireworkShow as a plain simulation: advance steps it by a time in seconds, and sparks(),
 * launched() and elapsed() read it. Each show is built from a style, a screen width and height and
 * a seed, so runs can be repeated. The parameterised suite holds every one of the three styles to
 * the same rules on peak spark count, first frame, end time and bounds. Separate tests check
 * rockets, seeding and the clamp on long frames.
 */
#include "presentation/firework_show.h"

#include <gtest/gtest.h>

using fireworks::FireworkShow;
using fireworks::SparkKind;
using fireworks::Style;

namespace {
// Runs a show at 60 frames a second and reports the most sparks alive at once.
int runShow(FireworkShow& show, double seconds) {
    int most = 0;
    // Runs int(seconds * 60) frames of 1/60 s each; for example, 4.0 s gives 240 frames.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        show.advance(1.0 / 60);
        most = std::max(most, int(show.sparks().size()));
    }
    return most;
}
} // namespace

class EveryStyle : public ::testing::TestWithParam<Style> {};

TEST_P(EveryStyle, FillsTheSkyWithinItsBoundAndEndsInTime) {
    // A 4K screen with a fixed seed. Over 150 sparks at the peak means the sky filled, and
    // kMaxSparks is the ceiling.
    FireworkShow show(GetParam(), 3840, 2160, 1234);
    const int most = runShow(show, 4.0);
    EXPECT_GT(most, 150);
    EXPECT_LE(most, FireworkShow::kMaxSparks);
    EXPECT_GE(show.launched(), 4);
    // Nothing is left burning a second after the show's time.
    runShow(show, 1.0);
    EXPECT_TRUE(show.sparks().empty());
}

TEST_P(EveryStyle, SomethingShowsFromTheFirstFrame) {
    FireworkShow show(GetParam(), 1024, 768, 7);
    show.advance(1.0 / 60);
    EXPECT_FALSE(show.sparks().empty());
}

TEST_P(EveryStyle, SparksStayNearTheScreen) {
    FireworkShow show(GetParam(), 1920, 1080, 99);
    for (int frame = 0; frame < 240; ++frame) {
        show.advance(1.0 / 60);
        for (const auto& s : show.sparks()) {
            // Sparks may drift 30% past either side and half a screen below, but no further; only
            // the bottom is bounded on y.
            ASSERT_GT(s.x, -1920 * 0.3);
            ASSERT_LT(s.x, 1920 * 1.3);
            ASSERT_LT(s.y, 1080 * 1.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fireworks, EveryStyle,
                         ::testing::Values(Style::Peony, Style::WillowRockets,
                                           Style::RingsAndHearts));

TEST(FireworkShow, OnlyTheWillowShowLaunchesRockets) {
    for (Style style : {Style::Peony, Style::WillowRockets, Style::RingsAndHearts}) {
        FireworkShow show(style, 1920, 1080, 5);
        bool rockets = false;
        for (int frame = 0; frame < 120; ++frame) {
            show.advance(1.0 / 60);
            for (const auto& s : show.sparks())
                rockets = rockets || s.kind == SparkKind::Rocket;
        }
        // The streamed int(style) names the style that failed.
        EXPECT_EQ(rockets, style == Style::WillowRockets) << int(style);
    }
}

TEST(FireworkShow, TheSameSeedReplaysTheSameShow) {
    FireworkShow a(Style::Peony, 800, 600, 42);
    FireworkShow b(Style::Peony, 800, 600, 42);
    FireworkShow c(Style::Peony, 800, 600, 43);
    runShow(a, 1.0);
    runShow(b, 1.0);
    runShow(c, 1.0);
    ASSERT_EQ(a.sparks().size(), b.sparks().size());
    // The first spark's x tells the shows apart: equal seeds give the same value, and a seed one
    // higher gives a different one.
    EXPECT_EQ(a.sparks().front().x, b.sparks().front().x);
    EXPECT_NE(a.sparks().front().x, c.sparks().front().x);
}

TEST(FireworkShow, ALongPauseDoesNotTeleportTheSparks) {
    FireworkShow show(Style::RingsAndHearts, 1920, 1080, 3);
    show.advance(1.0 / 60);
    show.advance(5.0); // a stalled frame counts as at most 50 ms
    // The expected time is one normal frame plus 0.05 s from the clamped five-second step.
    EXPECT_NEAR(show.elapsed(), 1.0 / 60 + 0.05, 1e-6);
}
