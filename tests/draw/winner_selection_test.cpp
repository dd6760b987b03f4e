/*
 * Engine-level tests of picking winners, with no window. EngineFixture sets levels by index, name,
 * quota and per-draw count, loads the pool, runs draws and reads back the results file. The tests
 * fix how the seeded generator picks from the shrinking pool and where designated winners land in
 * a level's quota. They also fix what repeats, an exhausted pool, row display and masking do to
 * the outcome. Finally, they check that a failed results write keeps every winner and is made up
 * by the next write.
 */
#include "draw/draw_random.h"
#include "draw/prize_forfeit.h"
#include "engine_fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Adds two helpers over EngineFixture: one reads the entries of an outcome, the other builds
// expected results-file lines.
class WinnerSelectionTest : public ::testing::Test, public EngineFixture {
  protected:
    // Returns the entries in the order they were picked.
    QList<QByteArray> entriesOf(const PickOutcome& outcome) {
        QList<QByteArray> out;
        for (const PickedWinner& w : outcome.winners)
            out.append(w.entry);
        return out;
    }
    QByteArray line(const QByteArray& entry, const char* level) {
        // One results-file line: the raw entry, the separator, the level in the fixture's code
        // page, then CRLF.
        return entry + "  ------  " + cp(level) + "\r\n";
    }
};

TEST_F(WinnerSelectionTest, WinnersFollowTheGeneratorReseededBeforeEachWinner) {
    loadNumberedPool(50);
    setLevel(2, "一等奖", "10", "5");
    // A clock that stays at 777 makes the seeds predictable.
    clock.now = 777;
    const PickOutcome outcome = draw("一等奖");

    // The model: the clock stands still, so the seeds are 777, 778, ... and each winner is
    // taken from the pool as it is after the previous removals.
    FakeClock modelClock;
    DrawRandom model(modelClock);
    // The model pool mirrors the fixture's numbered pool, p0 to p49.
    std::vector<QByteArray> pool;
    for (int i = 0; i < 50; ++i)
        pool.push_back("p" + QByteArray::number(i));
    QList<QByteArray> expected;
    for (int i = 0; i < 5; ++i) {
        // The generator is reseeded once per winner, the seed stepping up by one from the clock's
        // value.
        model.seedRandom(777 + i);
        // randomInRange is 1-based and inclusive, so one is subtracted to index the current pool;
        // the first pick, for example, draws from 1..50.
        const int index = model.randomInRange(1, int(pool.size())) - 1;
        expected.append(pool[std::size_t(index)]);
        // Removing the winner shifts the later entries down, exactly as the engine's pool must.
        pool.erase(pool.begin() + index);
    }
    EXPECT_EQ(entriesOf(outcome), expected);
    // The engine's pool must match the model's after the five removals.
    EXPECT_EQ(poolEntries(), pool);
}

TEST_F(WinnerSelectionTest, LastDesignatedWinnerTakesTheTenthPlace) {
    setLevel(2, "一等奖", "10", "10");
    // Designated slot 0 of level 2 lands on the last place of the quota, here winner 10.
    settings.setDesignated(2, 0, cp("甲乙"));
    loadPool("p0\r\n" + cp("甲乙") + "\r\np1\r\np2\r\np3\r\np4\r\np5\r\np6\r\np7\r\np8\r\np9\r\n");
    // Eleven lines are loaded but only ten reach the pool, because the designated text is left out
    // at load.
    ASSERT_EQ(engine.pool().count(), 10); // the designated person is not in the pool
    const PickOutcome outcome = draw("一等奖");
    ASSERT_EQ(outcome.winners.size(), 10);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(outcome.winners[i].designated);
        EXPECT_TRUE(outcome.winners[i].entry.startsWith('p'));
        EXPECT_EQ(outcome.winners[i].number, i + 1);
    }
    EXPECT_TRUE(outcome.winners[9].designated);
    EXPECT_EQ(outcome.winners[9].entry, cp("甲乙"));
    // Nine random winners leave one of the ten entries; the tenth place went to the designated
    // entry.
    EXPECT_EQ(engine.pool().count(), 1); // nine random winners left, the tenth pick stayed
    EXPECT_TRUE(resultsFile().endsWith(line(cp("甲乙"), "一等奖")));
    EXPECT_EQ(engine.state().drawnCount(2), 10);
}

TEST_F(WinnerSelectionTest, AllThreeDesignatedOverThreeDraws) {
    // A quota of 10 in draws of 4 gives draws of 4, 4 and 2 winners, and slots 0, 1 and 2 fall on
    // places 10, 9 and 8.
    setLevel(2, "一等奖", "10", "4");
    settings.setDesignated(2, 0, "D1");
    settings.setDesignated(2, 1, "D2");
    settings.setDesignated(2, 2, "D3");
    loadNumberedPool(30);

    const PickOutcome first = draw("一等奖");
    ASSERT_EQ(first.winners.size(), 4);
    for (const PickedWinner& w : first.winners)
        EXPECT_FALSE(w.designated);

    const PickOutcome second = startAndPick(cp("一等奖"));
    ASSERT_EQ(second.winners.size(), 4);
    EXPECT_EQ(second.winners[3].entry, "D3");
    // Slot 2 falls on place 8, the last place of the second draw.
    EXPECT_EQ(second.winners[3].number, 8);

    const PickOutcome third = startAndPick(cp("一等奖"));
    // Only places 9 and 10 remain, so the third draw stops at two.
    ASSERT_EQ(third.winners.size(), 2); // the level is complete after winner 10
    EXPECT_EQ(third.winners[0].entry, "D2");
    EXPECT_EQ(third.winners[1].entry, "D1");
    EXPECT_FALSE(third.poolExhausted);
    // Seven random winners left the pool; the three designated entries were never in it.
    EXPECT_EQ(engine.pool().count(), 30 - 7);

    // Designated winners are shown and logged like any other.
    EXPECT_EQ(third.winnerLabel, QByteArray("D2\r\nD1\r\n"));
    EXPECT_TRUE(
        resultsFile().endsWith(line("D3", "一等奖") + line("D2", "一等奖") + line("D1", "一等奖")));
    // All ten winners are logged, one line each.
    EXPECT_EQ(resultsFile().count('\n'), 10);
}

TEST_F(WinnerSelectionTest, ADesignatedWinnerIsNotPlacedAgainAfterAForfeit) {
    setLevel(2, "一等奖", "2", "1");
    settings.setDesignated(2, 0, "D1");
    loadNumberedPool(10);
    // The first draw takes a random winner, so D1 lands on place 2, the level's last.
    draw("一等奖");
    EXPECT_EQ(startAndPick(cp("一等奖")).winners[0].entry, "D1");
    // A forfeit at the level reopens a place, and the redraw fills it at random.
    forfeit::record(engine, cp("一等奖"), "p3");

    const PickOutcome redraw = startAndPick(cp("一等奖"));
    ASSERT_EQ(redraw.winners.size(), 1);
    EXPECT_FALSE(redraw.winners[0].designated);
    EXPECT_NE(redraw.winners[0].entry, "D1");
    // D1 appears in the log only once.
    EXPECT_EQ(resultsFile().count("D1  ------  "), 1);
}

TEST_F(WinnerSelectionTest, ThirdToLastDesignatedIsUnusedWithQuotaTwo) {
    setLevel(2, "一等奖", "2", "2");
    // Slot 2 would fall on place 0 of a quota of 2, which does not exist, so D3 is never drawn.
    settings.setDesignated(2, 2, "D3");
    loadNumberedPool(10);
    const PickOutcome outcome = draw("一等奖");
    ASSERT_EQ(outcome.winners.size(), 2);
    EXPECT_NE(outcome.winners[0].entry, "D3");
    EXPECT_NE(outcome.winners[1].entry, "D3");
    EXPECT_FALSE(resultsFile().contains("D3"));
}

TEST_F(WinnerSelectionTest, RepeatsAllowedNeverShrinkThePool) {
    settings.setFlag(PrizeSettings::Flag::AllowRepeats, true);
    // Thirty winners from a two-entry pool are possible only with repeats allowed.
    setLevel(2, "一等奖", "30", "30");
    loadPool("a\r\nb\r\n");
    const PickOutcome outcome = draw("一等奖");
    ASSERT_EQ(outcome.winners.size(), 30);
    EXPECT_EQ(engine.pool().count(), 2);
    const QList<QByteArray> won = entriesOf(outcome);
    EXPECT_GT(won.count("a"), 1); // the same entry wins again, even within one draw
    EXPECT_GT(won.count("b"), 1);
}

TEST_F(WinnerSelectionTest, PerDrawCountLargerThanThePoolStopsWhenItRunsDry) {
    setLevel(2, "一等奖", "10", "5");
    loadPool("a\r\nb\r\n");
    const PickOutcome outcome = draw("一等奖");
    // Five were asked for, but the pool held only two.
    ASSERT_EQ(outcome.winners.size(), 2);
    const std::set<QByteArray> won{outcome.winners[0].entry, outcome.winners[1].entry};
    EXPECT_EQ(won, (std::set<QByteArray>{"a", "b"}));
    ASSERT_TRUE(outcome.poolExhausted);
    EXPECT_EQ(outcome.poolExhausted->text, QStringLiteral("参与抽奖名单已经抽取完毕！"));
    EXPECT_TRUE(engine.pool().isEmpty());
    // The draw ended early: the separator after its last winner stays.
    EXPECT_TRUE(outcome.winnerLabel.endsWith("\r\n"));
    EXPECT_EQ(outcome.winnerLabel.count("\r\n"), 2);
    EXPECT_TRUE(outcome.playEndSound);
    EXPECT_EQ(engine.state().drawnCount(2), 2);
    // Two are drawn, so the next winner number is 3.
    EXPECT_EQ(engine.state().nextWinnerNumber(), 3);
}

TEST_F(WinnerSelectionTest, RowModeLabelHasNoTrailingSpacesExceptAfterAnEarlyEnd) {
    settings.setFlag(PrizeSettings::Flag::RowMode, true);
    setLevel(2, "一等奖", "10", "3");
    // Five entries in draws of 3 leave the second draw only two.
    loadPool("a\r\nb\r\nc\r\nd\r\ne\r\n");
    const PickOutcome full = draw("一等奖");
    ASSERT_EQ(full.winners.size(), 3);
    // Four spaces join the entries in row display, with none after the last entry of a full draw.
    EXPECT_EQ(full.winnerLabel, full.winners[0].display + "    " + full.winners[1].display +
                                    "    " + full.winners[2].display);
    const PickOutcome early = startAndPick(cp("一等奖"));
    ASSERT_EQ(early.winners.size(), 2);
    EXPECT_EQ(early.winnerLabel,
              early.winners[0].display + "    " + early.winners[1].display + "    ");
}

TEST_F(WinnerSelectionTest, MaskingChangesTheScreenButNotTheLog) {
    settings.setFlag(PrizeSettings::Flag::MaskEnabled, true);
    setLevel(2, "一等奖", "5", "1");
    loadPool("12345678901\r\n");
    const PickOutcome outcome = draw("一等奖");
    ASSERT_EQ(outcome.winners.size(), 1);
    // Digits 4 to 7 of the eleven are replaced by four asterisks.
    EXPECT_EQ(outcome.winners[0].display, "123****8901");
    EXPECT_EQ(outcome.winnerLabel, "123****8901\r\n");
    // The log keeps the full entry.
    EXPECT_EQ(resultsFile(), line("12345678901", "一等奖"));
}

TEST_F(WinnerSelectionTest, AnnouncementTextsAfterADraw) {
    setLevel(3, "二等奖", "5", "2");
    loadNumberedPool(10);
    const PickOutcome outcome = draw("二等奖");
    EXPECT_EQ(outcome.congratulation, cp("恭喜：二等奖"));
    EXPECT_TRUE(outcome.progressChanged);
    EXPECT_EQ(outcome.progress.text, cp("二等奖 已抽取2名"));
    // The width is 11 per unit of the progress text's length.
    EXPECT_EQ(outcome.progress.width, 11 * outcome.progress.text.size());
    EXPECT_FALSE(outcome.resultsWriteError);
    EXPECT_EQ(engine.state().progressText(), outcome.progress.text);
}

TEST_F(WinnerSelectionTest, AFailedResultsWriteIsReportedAndTheNextWriteCatchesUp) {
    setLevel(2, "一等奖", "5", "1");
    loadNumberedPool(10);
    // The path is kept so the folder can be created again later.
    const QString dir = temp.dir();
    // The folder disappears (a pulled USB stick): writing fails.
    ASSERT_TRUE(QDir(dir).removeRecursively());
    const PickOutcome failed = draw("一等奖");
    ASSERT_EQ(failed.winners.size(), 1);
    ASSERT_TRUE(failed.resultsWriteError);
    EXPECT_TRUE(failed.resultsWriteError->contains(QStringLiteral("抽奖结果.txt")));
    // The failed write does not undo the draw.
    EXPECT_EQ(engine.state().drawnCount(2), 1); // the winner stands

    ASSERT_TRUE(QDir().mkpath(dir));
    const PickOutcome next = startAndPick(cp("一等奖"));
    EXPECT_FALSE(next.resultsWriteError);
    // The next successful write puts the earlier unwritten line before its own.
    EXPECT_EQ(resultsFile(),
              line(failed.winners[0].entry, "一等奖") + line(next.winners[0].entry, "一等奖"));
}

TEST_F(WinnerSelectionTest, ARandomPickEqualToADesignatedTextStillLeavesThePool) {
    // Designated boxes edited after the load: an ordinary win must still remove the entry, or
    // the same person could win again while repeats are off.
    setLevel(2, "一等奖", "10", "1");
    loadPool("x\r\n");
    // Set after loading and on another level, so x is still in the pool.
    settings.setDesignated(3, 0, "x");
    const PickOutcome outcome = draw("一等奖");
    ASSERT_EQ(outcome.winners.size(), 1);
    EXPECT_EQ(outcome.winners[0].entry, "x");
    // After the win, the pool's only entry is gone.
    EXPECT_TRUE(engine.pool().isEmpty());
}

} // namespace

// Splits a draw into its two engine steps: pickWinnersToBuffer records the winners only in the
// results buffer, and writeDrawResults writes them to the file.
TEST(WinnerSelectionTwoSteps, WinnersStayInTheBufferUntilTheDrawsResultsAreWritten) {
    EngineFixture f;
    f.setLevel(2, "一等奖", "10", "3");
    f.loadNumberedPool(20);
    const QByteArray level = EngineFixture::cp("一等奖");
    f.engine.selectLevel(level);
    ASSERT_TRUE(f.engine.startChecks(level).ok());
    const PickOutcome outcome = f.engine.pickWinnersToBuffer(level);
    ASSERT_EQ(outcome.winners.size(), 3);
    EXPECT_FALSE(outcome.resultsWriteError);
    EXPECT_EQ(f.engine.results().buffer().count('\n'), 3);
    EXPECT_FALSE(f.temp.exists("\\抽奖结果.txt"));

    // nullopt means the write succeeded.
    EXPECT_EQ(f.engine.writeDrawResults(), std::nullopt);
    EXPECT_EQ(f.resultsFile(), f.engine.results().buffer());
    // Nothing is left to write: a second call changes nothing and reports nothing.
    EXPECT_EQ(f.engine.writeDrawResults(), std::nullopt);
    EXPECT_EQ(f.resultsFile(), f.engine.results().buffer());
}
