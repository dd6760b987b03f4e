/*
 * Tests LibraryRandom, a linear congruential generator whose state steps as state × 214013 +
 * 2531011. Its output is bits 16 to 30 of the new state, which nextInt(0) returns directly; seed 1
 * steps to 2745024, and 2745024 >> 16 gives 41. nextInt with two bounds reduces the output by the
 * span between them, treating negative bounds as 0. seed() without a value uses the FakeClock tick
 * plus an offset that grows on each call.
 */
#include "platform/library_random.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

TEST(LibraryRandom, FollowsTheLinearCongruentialSequence) {
    FakeClock clock;
    LibraryRandom random(clock);
    random.seed(1u);
    for (int expected : {41, 18467, 6334, 26500, 19169})
        EXPECT_EQ(random.nextInt(0), expected);
    random.seed(0u);
    EXPECT_EQ(random.nextInt(0), 38);
    EXPECT_EQ(random.nextInt(0, 7718), 0); // 7719 mod 7719
    EXPECT_EQ(random.nextInt(-5, -1), 0);  // negative bounds count as 0
}

TEST(LibraryRandom, BoundsInEitherOrderGiveTheSameValue) {
    FakeClock clock;
    LibraryRandom a(clock);
    LibraryRandom b(clock);
    a.seed(1000u);
    b.seed(1000u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.nextInt(1, 6), b.nextInt(6, 1));
    a.seed(1000u);
    for (int expected : {5, 2, 6, 5})
        EXPECT_EQ(a.nextInt(1, 6), expected);
}

TEST(LibraryRandom, ClockSeedsDifferWithinTheSameMillisecond) {
    FakeClock clock;
    clock.now = 1000;
    LibraryRandom random(clock);
    random.seed();
    EXPECT_EQ(random.state(), 1000u); // tick + offset 0; offset becomes 232 + 100
    random.seed();
    EXPECT_EQ(random.state(), 1332u); // offset becomes 332 + 52 + 100
    random.seed();
    EXPECT_EQ(random.state(), 1000u + 484u);
    EXPECT_EQ(random.nextInt(0), (((1484u * 214013u + 2531011u) >> 16) & 0x7FFF));
}
