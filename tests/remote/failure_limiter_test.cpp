/*
 * Tests FailureLimiter, which counts failed attempts per address against millisecond times given
 * by the caller. Twenty failures within a sliding 60-second window block that address for 60
 * seconds from the twentieth failure. The table of addresses is bounded, and when it overflows
 * idle entries are forgotten before blocked ones.
 */
#include "remote/failure_limiter.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureLimiter, TwentyFailuresWithinAMinuteBlockTheAddressForAMinute) {
    FailureLimiter limiter;
    // Nineteen failures from 1000 to 2800 ms stay one below the limit.
    for (int i = 0; i < 19; ++i)
        limiter.noteFailure("10.0.0.7", 1000 + i * 100);
    EXPECT_FALSE(limiter.isBlocked("10.0.0.7", 3000));
    limiter.noteFailure("10.0.0.7", 3000);
    EXPECT_TRUE(limiter.isBlocked("10.0.0.7", 3000));
    EXPECT_FALSE(limiter.isBlocked("10.0.0.8", 3000)); // another address is not touched
    // The block holds 59,999 ms after the twentieth failure and ends at exactly 60,000.
    EXPECT_TRUE(limiter.isBlocked("10.0.0.7", 3000 + 59'999));
    EXPECT_FALSE(limiter.isBlocked("10.0.0.7", 3000 + 60'000));
    // After the block the count starts again.
    limiter.noteFailure("10.0.0.7", 70'000);
    // A lone failure after the block has lapsed counts as one, not twenty-one.
    EXPECT_FALSE(limiter.isBlocked("10.0.0.7", 70'000));
}

TEST(FailureLimiter, FailuresOlderThanAMinuteNoLongerCount) {
    FailureLimiter limiter;
    for (int i = 0; i < 19; ++i)
        limiter.noteFailure("10.0.0.7", i * 1000);
    // The first failure (at 0) has left the window when the twentieth comes at 60 s.
    limiter.noteFailure("10.0.0.7", 60'000);
    EXPECT_FALSE(limiter.isBlocked("10.0.0.7", 60'000));
    // At 60,500 the failures at 1000 through 18,000 are still under a minute old: 18 of them plus
    // the ones at 60,000 and 60,500 make twenty.
    limiter.noteFailure("10.0.0.7", 60'500);
    EXPECT_TRUE(limiter.isBlocked("10.0.0.7", 60'500));
}

TEST(FailureLimiter, AFloodOfAddressesForgetsIdleOnesBeforeBlockedOnes) {
    FailureLimiter limiter;
    for (int i = 0; i < FailureLimiter::kMaxFailures; ++i)
        limiter.noteFailure("blocked", 0);
    // kMaxAddresses + 100 distinct addresses overflow the table, yet the blocked entry must
    // survive.
    for (int i = 0; i < FailureLimiter::kMaxAddresses + 100; ++i)
        limiter.noteFailure(QByteArray::number(i), 10 + i);
    EXPECT_TRUE(limiter.isBlocked("blocked", 30'000));
}

} // namespace
