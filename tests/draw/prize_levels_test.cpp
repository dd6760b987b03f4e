/*
 * Tests DrawEngine's level selection, start checks and picks through EngineFixture, which gives
 * each level a name, a quota and a per-draw count in PrizeSettings. Each test fills the pool and
 * sets levels. It then calls selectLevel, startChecks and pickWinners in the order the draw window
 * uses and inspects the engine's state and the messages returned.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace {

// The two captions a refusal can carry; messages are compared together with their caption.
const QString kInfo = QStringLiteral("信息提示");
const QString kDefault = QStringLiteral("信息：");

class PrizeLevelsTest : public ::testing::Test, public EngineFixture {};

TEST_F(PrizeLevelsTest, QuotaFivePerDrawTwoGivesTwoTwoOneThenRefusals) {
    loadNumberedPool(100);
    setLevel(2, "一等奖", "5", "2");
    const QByteArray level = cp("一等奖");
    EXPECT_FALSE(engine.selectLevel(level).refusal);
    EXPECT_EQ(startAndPick(level).winners.size(), 2);
    EXPECT_EQ(startAndPick(level).winners.size(), 2);
    // The third draw is cut to the one place left, 5 − 4 = 1, and the next winner number then
    // becomes 5 + 1 = 6.
    EXPECT_EQ(startAndPick(level).winners.size(), 1);
    EXPECT_EQ(engine.state().drawnCount(2), 5);
    EXPECT_EQ(engine.state().nextWinnerNumber(), 6);

    // The first start after the quota is reached is refused with the completion notice and records
    // the quota as the level's full mark. Later starts get the general refusal with the default
    // caption, and selecting the level is refused too.
    StartCheck fourth = engine.startChecks(level);
    EXPECT_EQ(fourth.kind, StartCheck::Kind::Refused);
    EXPECT_EQ(fourth.message, (DrawMessage{QStringLiteral("本奖项抽取完毕"), kInfo}));
    EXPECT_EQ(engine.state().fullMark(2), 5);

    StartCheck fifth = engine.startChecks(level);
    EXPECT_EQ(fifth.message,
              (DrawMessage{QStringLiteral("没有本奖项或本奖项已经抽取完毕！"), kDefault}));
    const LevelSelection again = engine.selectLevel(level);
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(again.refusal->text, QStringLiteral("没有本奖项或本奖项已经抽取完毕！"));
    EXPECT_EQ(engine.state().nextWinnerNumber(), 6); // a refused selection changes nothing
    // Five winners have left the pool: 100 − 5 = 95.
    EXPECT_EQ(engine.pool().count(), 95);
}

TEST_F(PrizeLevelsTest, AFractionalQuotaCountsAsItsWholePart) {
    loadNumberedPool(20);
    // A quota of 2.9 allows two winners, so the third start already gets the completion notice.
    setLevel(2, "一等奖", "2.9", "1");
    const QByteArray level = cp("一等奖");
    EXPECT_FALSE(engine.selectLevel(level).refusal);
    EXPECT_EQ(startAndPick(level).winners.size(), 1);
    EXPECT_EQ(startAndPick(level).winners.size(), 1);
    EXPECT_EQ(engine.startChecks(level).message->text, QStringLiteral("本奖项抽取完毕"));
    // Complete at two: from now on both the start and the selection are refused.
    EXPECT_EQ(engine.startChecks(level).message->text,
              QStringLiteral("没有本奖项或本奖项已经抽取完毕！"));
    EXPECT_TRUE(engine.selectLevel(level).refusal);
}

TEST_F(PrizeLevelsTest, SelectingALevelWithThreeDrawnContinuesAtFour) {
    loadNumberedPool(10);
    setLevel(2, "一等奖", "8", "1");
    setLevel(3, "二等奖", "8", "1");
    engine.state().setDrawnCount(2, 3);
    const LevelSelection s = engine.selectLevel(cp("一等奖"));
    EXPECT_FALSE(s.refusal);
    EXPECT_EQ(s.nextWinnerNumber, 4);
    EXPECT_EQ(engine.state().nextWinnerNumber(), 4);
    EXPECT_TRUE(s.progressChanged);
    EXPECT_EQ(s.progress.text, cp("一等奖 已抽取3名"));
    // Both progress lines are sixteen code-page bytes long, matching the expected width of 11 ×
    // 16.
    EXPECT_EQ(s.progress.width, 11 * 16);
    EXPECT_EQ(s.prizeName, cp("一等奖"));
    EXPECT_EQ(s.pictureLevel, 2);
    EXPECT_EQ(engine.state().currentQuota(), 8);

    // A level with nothing drawn says so: the line never keeps the previous level's count.
    const LevelSelection other = engine.selectLevel(cp("二等奖"));
    EXPECT_TRUE(other.progressChanged);
    EXPECT_EQ(other.progress.text, cp("二等奖 已抽取0名"));
    EXPECT_EQ(other.progress.width, 11 * 16);
    EXPECT_EQ(other.nextWinnerNumber, 1);
    EXPECT_TRUE(other.nextWinnerNumberChanged);
    EXPECT_EQ(other.pictureLevel, 3);

    // A typed text that names no level leaves no line of another level either.
    const LevelSelection typed = engine.selectLevel(cp("未知奖"));
    EXPECT_TRUE(typed.progress.text.isEmpty());
}

// Of two levels named 大奖, selection and counting use the first one, level 2, while a full mark on
// either level is enough to refuse.
TEST_F(PrizeLevelsTest, DuplicateNamesUseTheFirstLevelButAnyFullOneRefuses) {
    loadNumberedPool(20);
    setLevel(2, "大奖", "3", "1");
    setLevel(5, "大奖", "2", "1");
    const QByteArray name = cp("大奖");
    EXPECT_EQ(engine.selectLevel(name).pictureLevel, 2);
    EXPECT_EQ(engine.state().currentQuota(), 3);
    EXPECT_EQ(startAndPick(name).winners.size(), 1);
    EXPECT_EQ(engine.state().drawnCount(2), 1);
    EXPECT_EQ(engine.state().drawnCount(5), 0);

    // Level 5 (same name) completed earlier: both selecting and starting are refused.
    engine.state().setFullMark(5, 2);
    EXPECT_TRUE(engine.selectLevel(name).refusal);
    EXPECT_EQ(engine.startChecks(name).kind, StartCheck::Kind::Refused);
}

TEST_F(PrizeLevelsTest, ATypedNameMatchingNoLevelRollsAndPicksNobody) {
    loadNumberedPool(5);
    setLevel(2, "一等奖", "4", "2");
    engine.selectLevel(cp("一等奖"));
    engine.state().setNextWinnerNumber(3);

    // A name matching no level is accepted, starts numbering at 1 with picture level 0, and leaves
    // the previous level's quota of 4 in place.
    const LevelSelection s = engine.selectLevel(cp("一等"));
    EXPECT_FALSE(s.refusal);
    EXPECT_EQ(s.nextWinnerNumber, 1);
    EXPECT_EQ(s.prizeName, cp("一等"));
    EXPECT_EQ(s.pictureLevel, 0);
    EXPECT_FALSE(s.currentQuotaChanged);
    EXPECT_EQ(engine.state().currentQuota(), 4);

    const StartCheck check = engine.startChecks(cp("一等"));
    ASSERT_TRUE(check.ok());
    // The per-draw count is 0 here, so the pick takes nobody. It still asks for the end sound and
    // changes no level count or pool entry.
    EXPECT_EQ(engine.state().perDrawCount(), 0);
    const PickOutcome outcome = engine.pickWinners(cp("一等"));
    EXPECT_TRUE(outcome.winners.isEmpty());
    EXPECT_TRUE(outcome.playEndSound);
    EXPECT_TRUE(outcome.winnerLabel.isEmpty());
    EXPECT_TRUE(outcome.congratulation.isEmpty());
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(engine.state().drawnCount(level), 0);
    EXPECT_EQ(engine.pool().count(), 5);
}

TEST_F(PrizeLevelsTest, StartRefusals) {
    loadNumberedPool(5);
    setLevel(1, "特等奖", "", "1");    // quota empty: the level does not exist
    setLevel(2, "一等奖", "abc", "1"); // non-numeric: 0
    setLevel(3, "二等奖", "2.00000001", "1");
    setLevel(4, "", "3", "1"); // no name: does not exist

    // An empty quota and a non-numeric one both give the general refusal; an empty selection gets
    // its own message with the info caption.
    EXPECT_EQ(engine.startChecks(cp("特等奖")).message->text,
              QStringLiteral("没有本奖项或本奖项已经抽取完毕！"));
    EXPECT_EQ(engine.startChecks(cp("一等奖")).message->text,
              QStringLiteral("没有本奖项或本奖项已经抽取完毕！"));
    EXPECT_EQ(engine.startChecks(QByteArray()).message,
              (DrawMessage{QStringLiteral("您没有选择任何奖项，请选择！"), kInfo}));
    EXPECT_EQ(engine.selectLevel(QByteArray()).pictureLevel, 0);

    // Quotas compare within 0.0000001: 2.00000001 counts as 2 once two are recorded.
    engine.selectLevel(cp("二等奖"));
    engine.state().setFullMark(3, 2);
    EXPECT_TRUE(engine.selectLevel(cp("二等奖")).refusal);
}

TEST_F(PrizeLevelsTest, PoolSizeAndEmptyPoolChecks) {
    setLevel(2, "一等奖", "3", "1");
    loadPool("");
    engine.selectLevel(cp("一等奖"));
    const StartCheck empty = engine.startChecks(cp("一等奖"));
    EXPECT_EQ(empty.kind, StartCheck::Kind::EmptyPool);
    EXPECT_EQ(empty.message->text, QStringLiteral("没有抽奖数据 或 抽奖名单已经抽完！"));

    // Level refusals come before the empty-pool notice.
    EXPECT_EQ(engine.startChecks(QByteArray()).kind, StartCheck::Kind::Refused);

    // This adds kMaxEntries + 1 entries to the empty pool. Even an empty selection then reports
    // TooManyEntries, so the size check comes before the level check, and removing one entry lets
    // the start pass.
    for (int i = 0; i <= ParticipantPool::kMaxEntries; ++i)
        engine.pool().appendRange(0, 0);
    const StartCheck tooMany = engine.startChecks(QByteArray());
    EXPECT_EQ(tooMany.kind, StartCheck::Kind::TooManyEntries);
    EXPECT_EQ(tooMany.message->text, ParticipantPool::tooManyEntriesMessage());
    engine.pool().removeAt(0);
    EXPECT_EQ(engine.startChecks(cp("一等奖")).kind, StartCheck::Kind::Ok);
}

TEST_F(PrizeLevelsTest, AutoStopInterval) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"0", 0}, {"", 0}, {"3", 3000}, {"2.5", 2500}, {"abc", 0}, {"-4", 0}, {"0.0", 0}};
    for (const auto& c : cases) {
        settings.setOption(PrizeSettings::Option::AutoStop, c.text);
        EXPECT_EQ(engine.autoStopIntervalMs(), c.expected) << c.text;
    }
}

TEST_F(PrizeLevelsTest, RollingLabelHeightFollowsThePerDrawCount) {
    loadNumberedPool(3);
    setLevel(2, "一等奖", "10", "4");
    engine.selectLevel(cp("一等奖"));
    ASSERT_TRUE(engine.startChecks(cp("一等奖")).ok());
    // The line heights 64 and 18 for sizes 36 and 10.5 are multiplied by the per-draw count of 4,
    // not by the three entries the pool holds.
    EXPECT_EQ(engine.rollingLabelHeight(36), 64 * 4);
    EXPECT_EQ(engine.rollingLabelHeight(10.5), 18 * 4);
}

} // namespace
