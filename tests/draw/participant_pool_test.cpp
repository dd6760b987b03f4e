/*
 * Tests AliveIndex, which maps a rank among the live slots to its slot number, against a plain
 * vector under random appends and kills. It then tests ParticipantPool's removal by position, its
 * handling of out-of-range indexes, its saved-progress bytes and its entry limit.
 */
#include "draw/alive_index.h"
#include "draw/participant_pool.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::vector<QByteArray> entries(const ParticipantPool& pool) {
    std::vector<QByteArray> out;
    for (int i = 0; i < pool.count(); ++i)
        out.push_back(pool.entryAt(i));
    return out;
}

TEST(AliveIndexTest, AgreesWithAPlainListUnderRandomAppendsAndRemovals) {
    // A fixed seed makes the 20000 steps repeat exactly. About two steps in three append, and an
    // empty model always appends, so a removal never picks from nothing.
    std::mt19937 rng(42);
    AliveIndex index;
    std::vector<std::size_t> model; // alive slots in order
    std::size_t appended = 0;
    for (int step = 0; step < 20000; ++step) {
        if (model.empty() || rng() % 3 != 0) {
            index.append();
            model.push_back(appended++);
        } else {
            const std::size_t rank = rng() % model.size();
            // The rank is checked before the kill, because after it the same rank names the next
            // alive slot.
            ASSERT_EQ(index.slotOfRank(rank), model[rank]) << "step " << step;
            ASSERT_TRUE(index.kill(model[rank]));
            model.erase(model.begin() + std::ptrdiff_t(rank));
        }
        ASSERT_EQ(index.aliveCount(), model.size());
    }
    for (std::size_t rank = 0; rank < model.size(); ++rank)
        ASSERT_EQ(index.slotOfRank(rank), model[rank]);
}

TEST(AliveIndexTest, KillingTwiceOrOutOfRangeFails) {
    AliveIndex index;
    index.append();
    index.append();
    EXPECT_TRUE(index.kill(1));
    EXPECT_FALSE(index.kill(1));
    EXPECT_FALSE(index.kill(2));
    EXPECT_EQ(index.aliveCount(), 1u);
    EXPECT_EQ(index.slotOfRank(0), 0u);
}

TEST(ParticipantPoolTest, RemovalKeepsTheOrderOfTheRest) {
    ParticipantPool pool;
    for (const char* e : {"a", "b", "c", "d", "e"})
        pool.append(e);
    EXPECT_TRUE(pool.removeAt(1));
    // With b gone the pool reads a, c, d, e, so index 2 is d: positions count only the remaining
    // entries.
    EXPECT_TRUE(pool.removeAt(2)); // "d"
    EXPECT_EQ(entries(pool), (std::vector<QByteArray>{"a", "c", "e"}));
    EXPECT_TRUE(pool.removeAt(0));
    EXPECT_TRUE(pool.removeAt(1));
    EXPECT_EQ(entries(pool), (std::vector<QByteArray>{"c"}));
}

TEST(ParticipantPoolTest, IndexesOutsideThePoolGiveNothing) {
    ParticipantPool pool;
    pool.append("x");
    EXPECT_EQ(pool.entryAt(-1), QByteArray());
    EXPECT_EQ(pool.entryAt(1), QByteArray());
    EXPECT_FALSE(pool.removeAt(1));
    EXPECT_FALSE(pool.removeAt(-1));
    EXPECT_EQ(pool.count(), 1);
}

TEST(ParticipantPoolTest, ProgressBytesHoldEveryRemainingEntryWithCrLf) {
    ParticipantPool pool;
    EXPECT_EQ(pool.progressBytes(), QByteArray());
    for (const char* e : {"one", " two ", "one"})
        pool.append(e);
    pool.removeAt(0);
    // Removing index 0 drops the first of the two equal entries, so the later one stays; spaces
    // around an entry are written back exactly as they were.
    EXPECT_EQ(pool.progressBytes(), QByteArray(" two \r\none\r\n"));
}

TEST(ParticipantPoolTest, LimitIsMoreThanAMillion) {
    ParticipantPool pool;
    for (int i = 0; i < ParticipantPool::kMaxEntries; ++i)
        pool.appendRange(0, 0);
    EXPECT_FALSE(pool.exceedsLimit());
    pool.append("one more");
    EXPECT_TRUE(pool.exceedsLimit());
    EXPECT_EQ(ParticipantPool::tooManyEntriesMessage(),
              QStringLiteral("抽奖号码库里面的号码（或者名单）超过了1000000条，软件无法支持！"));
}

} // namespace
