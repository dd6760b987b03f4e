/*
 * Checks DrawRandom against fixed sequences: after a given seed, randomInRange must return exact
 * values and the state must match after each call. Seeds come either from a number or from a
 * FakeClock. A clock reading is cut to its low 32 bits and moved past the last seed used, so
 * repeated seeding never reuses a seed.
 */
#include "draw/draw_random.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> draws(DrawRandom& random, int low, int high, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.randomInRange(low, high));
    return out;
}

TEST(DrawRandomTest, ReferenceSequenceAfterSeedZero) {
    FakeClock clock;
    DrawRandom random(clock);
    random.seedRandom(0);
    // States are signed 32-bit values, so the sequence wraps into negatives.
    const std::vector<qint32> states{2531011, 505908858, -755606699, 159719620, -1567142793};
    const std::vector<int> values{59, 6, 54, 95, 26};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(random.randomInRange(1, 100), values[i]) << "call " << i;
        EXPECT_EQ(random.state(), states[i]) << "call " << i;
    }
}

// Computed independently (a few lines of Python following the same arithmetic).
struct SeedCase {
    qint32 seed;
    int low;
    int high;
    std::vector<int> expected;
};

class DrawRandomSeedTable : public ::testing::TestWithParam<SeedCase> {};

TEST_P(DrawRandomSeedTable, MatchesIndependentComputation) {
    const SeedCase& c = GetParam();
    FakeClock clock;
    DrawRandom random(clock);
    random.seedRandom(c.seed);
    EXPECT_EQ(draws(random, c.low, c.high, int(c.expected.size())), c.expected);
}

// Covers extreme seeds such as the largest and smallest 32-bit values, a wide range and a range
// with negative bounds.
INSTANTIATE_TEST_SUITE_P(Seeds, DrawRandomSeedTable,
                         ::testing::Values(SeedCase{12345, 1, 100, {81, 68, 1, 72, 89}},
                                           SeedCase{1, 1, 100, {80, 9, 88, 82, 44}},
                                           SeedCase{-1, 1, 100, {29, 80, 61, 57, 44}},
                                           SeedCase{2147483647, 1, 100, {21, 84, 77, 17, 80}},
                                           SeedCase{-2147483647 - 1, 1, 100, {35, 50, 78, 43, 74}},
                                           SeedCase{1000, 1, 100, {16, 22, 95, 54, 97}},
                                           SeedCase{987654321, 1, 100, {23, 58, 30, 33, 49}},
                                           SeedCase{-123456789, 1, 100, {21, 5, 55, 65, 60}},
                                           SeedCase{0, 1, 1000000, {530959, 918006, 629754}},
                                           SeedCase{12345, 1, 1000000, {395481, 996868, 972501}},
                                           SeedCase{-1, 1, 1000000, {316929, 27880, 313261}},
                                           SeedCase{0, -5, 5, {-4, 5, 5}},
                                           SeedCase{987654321, -5, 5, {-5, 1, 5}}));

TEST(DrawRandomTest, SingleValueRangeAndEmptyRange) {
    FakeClock clock;
    DrawRandom random(clock);
    random.seedRandom(7);
    EXPECT_EQ(random.randomInRange(5, 5), 5);
    // An empty range, where high is below low, returns low.
    EXPECT_EQ(random.randomInRange(3, 2), 3); // never asked by the draw; answers low
}

TEST(DrawRandomTest, ClockSeedUsesTheMillisecondCounter) {
    FakeClock clock;
    clock.now = 12345;
    DrawRandom random(clock);
    random.seedRandom();
    // A clock reading of 12345 gives the same five draws as the table's seed 12345.
    EXPECT_EQ(draws(random, 1, 100, 5), (std::vector<int>{81, 68, 1, 72, 89}));
}

TEST(DrawRandomTest, ClockSeedTakesTheLow32Bits) {
    FakeClock clock;
    clock.now = (qint64(3) << 32) + 12345;
    DrawRandom random(clock);
    random.seedRandom();
    // The upper bits are dropped, so this is seed 12345 again and the first draw is its 81.
    EXPECT_EQ(random.randomInRange(1, 100), 81);
}

TEST(DrawRandomTest, SeedsNeverRepeatWhileTheClockStandsStill) {
    FakeClock clock;
    clock.now = 5000;
    DrawRandom random(clock);
    std::vector<int> firstDraws;
    std::vector<qint32> seeds;
    for (int i = 0; i < 4; ++i) {
        random.seedRandom();
        seeds.push_back(random.state());
        firstDraws.push_back(random.randomInRange(1, 1000000));
    }
    // With the clock fixed at 5000, each seeding takes the last seed plus one.
    EXPECT_EQ(seeds, (std::vector<qint32>{5000, 5001, 5002, 5003}));
    // Different seeds give different picks (same-millisecond winners would otherwise collide).
    for (std::size_t i = 1; i < firstDraws.size(); ++i)
        EXPECT_NE(firstDraws[i], firstDraws[i - 1]);

    // The clock moving on but not yet past the last seed still continues the sequence.
    clock.now = 5002;
    random.seedRandom();
    EXPECT_EQ(random.state(), 5004);
    // Once the clock is ahead again, its own reading is used.
    clock.now = 9000;
    random.seedRandom();
    EXPECT_EQ(random.state(), 9000);
}

TEST(DrawRandomTest, SeedsKeepMovingAcrossTheCounterWrap) {
    FakeClock clock;
    clock.now = 0xFFFFFFFFll;
    DrawRandom random(clock);
    random.seedRandom();
    // The low 32 bits are all ones, which read as -1 in a signed state.
    EXPECT_EQ(random.state(), -1);
    random.seedRandom();
    EXPECT_EQ(random.state(), 0);       // last + 1, wrapped
    // The clock's low bits are 10, which is above the last seed 0, so the clock reading is used.
    clock.now = (qint64(1) << 32) + 10; // the 32-bit counter wrapped to 10
    random.seedRandom();
    EXPECT_EQ(random.state(), 10);
}

} // namespace
