/*
 * Tests the text that rolls on screen during a draw. The text is made of random picks from the
 * pool, joined by CRLF in column mode or by four spaces in row mode. A first block of 20 picks is
 * reused for counts of 20, 40 and above, and fresh picks fill the rest. Counts outside 1..50 show
 * one entry. `expectedRolling` rebuilds the text from a `DrawRandom` given the same seed, and each
 * engine refresh seeds from the clock. Masking is applied to rolling entries just as to winners.
 */
#include "draw/draw_random.h"
#include "draw/participant_pool.h"
#include "draw/rolling_text.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace {

// The expected text, built straight from the generator: 20 entries for the block first, then
// the fresh ones.
QByteArray expectedRolling(qint32 seed, int poolSize, int n, const QByteArray& sep) {
    // Reseeding with `seed` replays the generator's sequence. Each pick names an entry as "p" plus
    // its zero-based index.
    FakeClock clock;
    DrawRandom random(clock);
    random.seedRandom(seed);
    auto pick = [&] { return "p" + QByteArray::number(random.randomInRange(1, poolSize) - 1); };
    // The 20 block picks are always taken first, even when n is below 20. For n=5 the shown
    // entries are picks 21 to 25.
    QList<QByteArray> block;
    for (int i = 0; i < 20; ++i)
        block.append(pick());
    const QByteArray b20 = block.join(sep);
    auto fresh = [&](int count) {
        QList<QByteArray> parts;
        for (int i = 0; i < count; ++i)
            parts.append(pick());
        return parts.join(sep);
    };
    if (n >= 1 && n <= 19)
        return fresh(n);
    if (n == 20)
        return b20;
    // For example, n=25 gives picks 1–20, then picks 21–25: 25 entries and 24 separators.
    if (n >= 21 && n <= 39)
        return b20 + sep + fresh(n - 20);
    if (n == 40)
        return b20 + sep + b20;
    // For example, n=45 gives the block twice, then picks 21–25.
    if (n >= 41 && n <= 50)
        return b20 + sep + b20 + sep + fresh(n - 40);
    // A count of 0, a negative count or one above 50 shows a single pick, the 21st.
    return fresh(1);
}

class RollingTextTest : public ::testing::TestWithParam<int>, public EngineFixture {};

TEST_P(RollingTextTest, FollowsTheBlockRules) {
    const int n = GetParam();
    loadNumberedPool(37);
    for (const bool rowMode : {false, true}) {
        // Moving the clock 100 apart gives each mode its own seed.
        clock.now += 100;
        const QByteArray text = engine.rollingText(n, rowMode);
        const QByteArray sep = rowMode ? "    " : "\r\n";
        EXPECT_EQ(text, expectedRolling(qint32(clock.now), 37, n, sep)) << "n=" << n;
        const int shown = (n >= 1 && n <= 50) ? n : 1;
        // One separator fewer than the shown entries; for n=60 that is one entry and no separator.
        EXPECT_EQ(text.count(sep), shown - 1);
    }
}

// The values cover the edges of each range plus counts outside it.
INSTANTIATE_TEST_SUITE_P(Counts, RollingTextTest,
                         ::testing::Values(1, 2, 19, 20, 21, 39, 40, 41, 50, 0, -3, 51, 60));

TEST(RollingTextPlainTest, EmptyPoolShowsNothing) {
    ParticipantPool pool;
    FakeClock clock;
    DrawRandom random(clock);
    EXPECT_EQ(buildRollingText(pool, random, 5, "\r\n"), QByteArray());
}

// Twenty picks from five entries must repeat, yet the pool keeps all five.
TEST(RollingTextPlainTest, TwentyFromASmallPoolRepeat) {
    ParticipantPool pool;
    for (const char* e : {"a", "b", "c", "d", "e"})
        pool.append(e);
    FakeClock clock;
    DrawRandom random(clock);
    random.seedRandom(1);
    const QByteArray text = buildRollingText(pool, random, 20, "\r\n");
    // Twenty pieces means 19 CRLF separators and none after the last entry.
    EXPECT_EQ(text.split('\n').size(), 20);
    EXPECT_EQ(pool.count(), 5); // rolling never removes anything
}

class RollingRefreshTest : public ::testing::Test, public EngineFixture {};

TEST_F(RollingRefreshTest, EachRefreshReseedsFromTheClock) {
    loadNumberedPool(1000);
    clock.now = 4242;
    const QByteArray first = engine.rollingText(3, false);
    // Both calls see clock 4242, yet the second uses seed 4243.
    const QByteArray second = engine.rollingText(3, false); // same millisecond: next seed
    EXPECT_EQ(first, expectedRolling(4242, 1000, 3, "\r\n"));
    EXPECT_EQ(second, expectedRolling(4243, 1000, 3, "\r\n"));
}

} // namespace

TEST(RollingTextMasking, TheRollingEntriesAreMaskedAsTheWinnersAre) {
    EngineFixture fixture;
    fixture.loadPool("13812345678\r\n13987654321\r\n");
    PrizeSettings& settings = fixture.settings;
    // With left 4 and right 7, characters 4 to 7 are replaced: 13812345678 keeps "138", "1234"
    // becomes "****", and "5678" stays, giving 138****5678.
    settings.setOption(PrizeSettings::Option::MaskLeft, "4");
    settings.setOption(PrizeSettings::Option::MaskRight, "7");
    settings.setOption(PrizeSettings::Option::MaskChars, "****");
    for (const bool masked : {true, false}) {
        settings.setFlag(PrizeSettings::Flag::MaskEnabled, masked);
        fixture.clock.now += 100;
        const QList<QByteArray> shown = fixture.engine.rollingText(30, false).split('\n');
        // Thirty entries picked from a two-entry pool.
        ASSERT_EQ(shown.size(), 30);
        for (QByteArray entry : shown) {
            // `trimmed` drops the '\r' that splitting on '\n' leaves behind.
            entry = entry.trimmed();
            if (masked)
                EXPECT_TRUE(entry == "138****5678" || entry == "139****4321") << entry.data();
            else
                EXPECT_TRUE(entry == "13812345678" || entry == "13987654321") << entry.data();
        }
    }
}
