/*
 * Tests the crash-recovery record. recovery_format encodes and decodes a state and a pool, and
 * refuses cut or altered bytes with a reason. The state holds the pool id, time of change, eight
 * drawn counts, removed slot indexes and the results. The pool holds an id, a slot count and slot
 * bytes. RecoveryRecorder keeps these as two files in the event folder and writes them from a
 * writer thread that waitForWrites waits on. beginRun writes a fresh pool file, recordAhead
 * records the engine's current state, findRecord classifies the files as None, Usable or Damaged,
 * and restore rebuilds pool, counts and results in an engine. The later tests replay a second run
 * on the same folder and kill a forked recorder mid-write.
 */
#include "draw/engine_fixture.h"
#include "event/recovery_format.h"
#include "event/recovery_recorder.h"
#include "platform/event_files.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

RecoveryState sampleState() {
    RecoveryState state;
    state.poolId = 0x1234abcd5678ef01;
    state.changedAt = QDateTime(QDate(2026, 12, 12), QTime(20, 30, 15));
    state.drawnCounts = {1, 2, 3, 0, 0, 0, 0, 40};
    // Slot indexes range from 0 to 100000, so the encoding must hold values larger than a small
    // integer.
    state.removedSlots = {0, 7, 99, 100000};
    state.results = codec::cp("张三  ------  特等奖\r\n（李四---放弃领奖）\r\n");
    return state;
}

TEST(RecoveryFormat, StateRoundTrips) {
    QString reason;
    const auto decoded =
        recovery_format::decodeState(recovery_format::encodeState(sampleState()), &reason);
    ASSERT_TRUE(decoded) << reason.toStdString();
    const RecoveryState expected = sampleState();
    EXPECT_EQ(decoded->poolId, expected.poolId);
    EXPECT_EQ(decoded->changedAt, expected.changedAt);
    EXPECT_EQ(decoded->drawnCounts, expected.drawnCounts);
    EXPECT_EQ(decoded->removedSlots, expected.removedSlots);
    EXPECT_EQ(decoded->results, expected.results);
}

TEST(RecoveryFormat, AnIncompleteOrAlteredStateIsRefused) {
    const QByteArray whole = recovery_format::encodeState(sampleState());
    // Damaged forms: empty input, three cuts, one extra trailing byte and a changed first byte.
    // Each must fail and give a reason.
    const QList<QByteArray> damaged = {
        {},          whole.left(10),    whole.left(whole.size() / 2), whole.left(whole.size() - 1),
        whole + "x", "X" + whole.mid(1)};
    for (const QByteArray& bytes : damaged) {
        QString reason;
        EXPECT_FALSE(recovery_format::decodeState(bytes, &reason)) << bytes.size();
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST(RecoveryFormat, PoolRoundTripsAndRefusesCutsAndMismatches) {
    // Four slots, one empty and one with a trailing blank, matching the slot count of 4 given
    // below.
    const QByteArray slotBytes = codec::cp("甲\r\n乙\r\n\r\n丙 \r\n");
    const QByteArray whole = recovery_format::encodePool(77, 4, slotBytes);
    QString reason;
    const auto pool = recovery_format::decodePool(whole, &reason);
    ASSERT_TRUE(pool) << reason.toStdString();
    EXPECT_EQ(pool->poolId, 77u);
    EXPECT_EQ(pool->slotCount, 4u);
    EXPECT_EQ(pool->slotBytes, slotBytes);

    // Refused forms: empty input, the last byte cut, the first three cut, the slot bytes alone, a
    // count of 5 against four slots, and an extra leading byte.
    const QList<QByteArray> damaged = {{},
                                       whole.left(whole.size() - 1),
                                       whole.mid(3),
                                       slotBytes,
                                       recovery_format::encodePool(77, 5, slotBytes),
                                       "x" + whole};
    for (const QByteArray& bytes : damaged)
        EXPECT_FALSE(recovery_format::decodePool(bytes, &reason)) << bytes.toStdString();
}

class RecorderTest : public ::testing::Test, public EngineFixture {
  protected:
    // Each draw of 特等奖 takes three winners, as the counts in the tests show.
    RecorderTest() { setLevel(1, "特等奖", "100", "3"); }
    // A fixed clock lets changedAt be compared exactly.
    RecoveryRecorder recovery{temp.folder(), engine,
                              [] { return QDateTime(QDate(2026, 12, 12), QTime(20, 30, 15)); }};
};

TEST_F(RecorderTest, TheRecordHoldsTheStateAfterTheLastChange) {
    loadNumberedPool(50);
    recovery.beginRun();
    draw("特等奖");
    recovery.recordAhead();
    draw("特等奖");
    recovery.recordAhead();
    // Writes happen on another thread, so the test waits before reading the files.
    recovery.waitForWrites();

    const RecoveryRecorder::Found found = recovery.findRecord();
    ASSERT_EQ(found.status, RecoveryRecorder::Found::Status::Usable) << found.reason.toStdString();
    EXPECT_EQ(found.state.changedAt, QDateTime(QDate(2026, 12, 12), QTime(20, 30, 15)));
    EXPECT_EQ(found.state.drawnCounts[0], 6);
    EXPECT_EQ(found.state.removedSlots.size(), 6u);
    EXPECT_EQ(found.state.results, engine.results().buffer());
    // The slot count stays at the 50 loaded when beginRun wrote the pool file. Drawn slots are
    // recorded as removals, not renumbered.
    EXPECT_EQ(found.pool.slotCount, 50u);
}

// The results file against the record at restart: the record runs ahead of the file, so a
// file that is a beginning of it is simply completed; a file that goes on beyond it keeps its
// further winners, who leave the pool and count for their level; only a file that disagrees
// otherwise is kept aside.
TEST_F(RecorderTest, RecoveryNeverCutsTheResultsFileBack) {
    loadNumberedPool(20);
    recovery.beginRun();
    draw("特等奖");
    recovery.recordAhead();
    recovery.waitForWrites();
    const QByteArray recorded = engine.results().buffer();
    // One extra winner plus one forfeit line. Only the winner counts: the count goes from 3 to 4
    // and the pool from 17 to 16.
    const QByteArray further = engine.pool().entryAt(0) + codec::cp("  ------  特等奖\r\n") +
                               codec::cp("（某人---放弃领奖）\r\n");
    struct Case {
        const char* name;
        QByteArray onDisk;
        QByteArray expectedResults;
        int expectedCount;
        int expectedPool;
        bool keptAside;
    };
    const Case cases[] = {
        {"ABeginningOfTheRecord", recorded.left(recorded.indexOf('\n') + 1), recorded, 3, 17,
         false},
        {"NoFileYet", {}, recorded, 3, 17, false},
        {"BeyondTheRecord", recorded + further, recorded + further, 4, 16, false},
        {"Disagreeing", codec::cp("别的活动  ------  特等奖\r\n"), recorded, 3, 17, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.writeFile("\\抽奖结果.txt", c.onDisk);
        // Copies set aside by an earlier case are deleted, so keptAside reflects this case alone.
        for (const QString& name : QDir(temp.dir()).entryList({"抽奖结果-恢复前-*"}))
            QFile::remove(temp.dir() + "/" + name);
        // The next run, on the same folder.
        PrizeSettings nextSettings;
        nextSettings.setLevelField(1, PrizeSettings::LevelField::Name, cp("特等奖"));
        FakeClock nextClock;
        DrawEngine nextEngine(nextSettings, temp.folder(), nextClock);
        RecoveryRecorder nextRecovery(temp.folder(), nextEngine);
        QString error;
        // Maps a level name found in the results to a level number of the next run's settings.
        const auto levelOf = [&nextSettings](const QByteArray& name) {
            return nextSettings.firstLevelNamed(name);
        };
        // The empty braces give a default filter.
        ASSERT_TRUE(nextRecovery.restore(nextRecovery.findRecord(), {}, &error, levelOf));
        EXPECT_EQ(temp.readFile("\\抽奖结果.txt"), c.expectedResults);
        EXPECT_EQ(nextEngine.results().buffer(), c.expectedResults);
        EXPECT_EQ(nextEngine.state().drawnCount(1), c.expectedCount);
        EXPECT_EQ(nextEngine.pool().count(), c.expectedPool);
        EXPECT_EQ(!QDir(temp.dir()).entryList({"抽奖结果-恢复前-*"}).isEmpty(), c.keptAside);
        // The next run's record goes on from the restored state.
        nextRecovery.waitForWrites();
        EXPECT_EQ(nextRecovery.findRecord().state.results, c.expectedResults);
        // Back to the first run's record for the next case.
        recovery.recordAhead();
    }
}

TEST_F(RecorderTest, AWinnerBeyondARecordWithTheLargestCountLeavesTheCountAsItIs) {
    loadNumberedPool(10);
    recovery.beginRun();
    draw("特等奖");
    recovery.recordAhead();
    recovery.waitForWrites();
    RecoveryRecorder::Found found = recovery.findRecord();
    ASSERT_EQ(found.status, RecoveryRecorder::Found::Status::Usable);
    // One more winner would overflow the largest int, so the count stays as recorded. The winner
    // still leaves the pool: 10 minus 3 drawn minus 1 gives 6.
    found.state.drawnCounts[0] = std::numeric_limits<int>::max(); // an altered record
    temp.writeFile("\\抽奖结果.txt", engine.results().buffer() + engine.pool().entryAt(0) +
                                         cp("  ------  特等奖\r\n"));
    QString error;
    // Every name maps to level 1.
    ASSERT_TRUE(recovery.restore(found, {}, &error, [](const QByteArray&) { return 1; }));
    EXPECT_EQ(engine.state().drawnCount(1), std::numeric_limits<int>::max());
    EXPECT_EQ(engine.pool().count(), 6);
}

TEST_F(RecorderTest, RestoringGivesThePoolCountsAndResultsAndKeepsTheSlots) {
    loadNumberedPool(20);
    recovery.beginRun();
    draw("特等奖");
    recovery.recordAhead();
    recovery.waitForWrites();
    const std::vector<QByteArray> expectedPool = poolEntries();
    const QByteArray expectedResults = engine.results().buffer();

    // The second fixture shares the folder through temp.folder() but has its own engine.
    EngineFixture next; // the next run, on the same folder
    RecoveryRecorder nextRecovery(temp.folder(), next.engine);
    const RecoveryRecorder::Found found = nextRecovery.findRecord();
    // A designated winner still in the pool is now kept out of it, as a pool load would.
    const QByteArray designated = expectedPool[4];
    PoolFilter filter;
    filter.designated = {designated};
    QString error;
    ASSERT_TRUE(nextRecovery.restore(found, filter, &error)) << error.toStdString();
    std::vector<QByteArray> withoutDesignated = expectedPool;
    std::erase(withoutDesignated, designated);
    EXPECT_EQ(next.poolEntries(), withoutDesignated);
    EXPECT_EQ(next.engine.state().drawnCount(1), 3);
    EXPECT_EQ(next.engine.results().buffer(), expectedResults);
    // After a restore, winner numbering starts again at 1.
    EXPECT_EQ(next.engine.state().nextWinnerNumber(), 1);

    // The restored run goes on with the same pool file: a further draw is recorded on top.
    next.setLevel(1, "特等奖", "100", "3");
    next.draw("特等奖");
    nextRecovery.recordAhead();
    nextRecovery.waitForWrites();
    const RecoveryRecorder::Found later = nextRecovery.findRecord();
    ASSERT_EQ(later.status, RecoveryRecorder::Found::Status::Usable);
    EXPECT_EQ(later.state.removedSlots.size(), 3u + 1u + 3u); // drawn, filtered, drawn
    // The 3 restored winners plus 3 new ones.
    EXPECT_EQ(later.state.drawnCounts[0], 6);
}

TEST_F(RecorderTest, RecordsOfDifferentRunsDoNotMix) {
    loadNumberedPool(10);
    recovery.beginRun();
    draw("特等奖");
    recovery.recordAhead();
    recovery.waitForWrites();
    const QByteArray state = temp.readFile(event_files::recoveryState());
    recovery.beginRun(); // a new run writes a new pool file and drops the old state
    recovery.waitForWrites();
    EXPECT_EQ(recovery.findRecord().status, RecoveryRecorder::Found::Status::None);

    // The old state does not fit the pool file written by the second beginRun, so findRecord must
    // report Damaged with a reason instead of using it.
    temp.writeFile(event_files::recoveryState(), state); // the old state, the new pool
    const RecoveryRecorder::Found found = recovery.findRecord();
    EXPECT_EQ(found.status, RecoveryRecorder::Found::Status::Damaged);
    EXPECT_FALSE(found.reason.isEmpty());
}

TEST_F(RecorderTest, DiscardRemovesBothFilesAndStopsRecording) {
    loadNumberedPool(10);
    recovery.beginRun();
    draw("特等奖");
    recovery.recordAhead();
    // After discard both files are gone, and a later recordAhead writes no new state.
    recovery.discard();
    EXPECT_FALSE(temp.exists(event_files::recoveryState()));
    EXPECT_FALSE(temp.exists(event_files::recoveryPool()));
    recovery.recordAhead();
    recovery.waitForWrites();
    EXPECT_FALSE(temp.exists(event_files::recoveryState()));
}

// A recorder killed at a random moment of its writing leaves no record or a whole one, and
// the whole one is consistent in itself (one removal per counted winner).
TEST_F(RecorderTest, AKilledRecorderLeavesNoRecordOrAWholeOne) {
    // 3000 entries give the child a long run. Each step removes one entry and adds one count until
    // fewer than 10 remain.
    loadNumberedPool(3000);
    // A fixed seed makes the sequence of rounds repeatable.
    std::mt19937 rng(7);
    int usable = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A recorder of its own: the parent's writer thread does not exist in the child.
            RecoveryRecorder childRecovery(temp.folder(), engine);
            childRecovery.beginRun();
            for (;;) {
                // count() is never zero here, because the loop exits once fewer than 10 remain.
                engine.pool().removeAt(int(rng() % unsigned(engine.pool().count())));
                engine.state().setDrawnCount(1, engine.state().drawnCount(1) + 1);
                childRecovery.recordAhead();
                if (engine.pool().count() < 10)
                    _exit(0);
            }
        }
        // The wait ranges from 2 ms to just under 32 ms, so the kill lands at varied points of the
        // writing.
        usleep(useconds_t(2000 + rng() % 30000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const RecoveryRecorder::Found found = recovery.findRecord();
        // Damaged here would mean a torn record left by the kill.
        ASSERT_NE(found.status, RecoveryRecorder::Found::Status::Damaged)
            << "round " << round << ": " << found.reason.toStdString();
        if (found.status == RecoveryRecorder::Found::Status::Usable) {
            ++usable;
            // A whole record has one removal per counted winner.
            EXPECT_EQ(found.state.removedSlots.size(), size_t(found.state.drawnCounts[0]));
        }
    }
    // At least one round must leave a record, or the test could pass without recording anything.
    EXPECT_GT(usable, 0);
}

} // namespace
