#include "event/recovery_recorder.h"
#include "lifecycle_fixture.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "stage/ui/level_selector.h"

#include <QAction>
#include <QDir>
#include <QRegularExpression>

// The crash-recovery record inside one test process: a run that is abandoned after a draw (as
// a crash would end it) and the next start of the program on the same folder.
class RecoveryTest : public LifecycleTest {
  protected:
    void SetUp() override {
        writeList(numbered("员工", 30));
        writeConfig({"[zbt]", "特等奖=特等奖", "一等奖=一等奖", "特等奖人数=2", "一等奖人数=10",
                     "特等奖一次抽取人数=2", "一等奖一次抽取人数=3"});
    }
    RecoveryRecorder& recovery() { return f.program().lifecycle().recovery(); }
    bool recordExists() {
        return f.folder.exists(event_files::recoveryState()) ||
               f.folder.exists(event_files::recoveryPool());
    }
    // A run with two draws and a recorded state, then a crash.
    void drawTwiceAndCrash() {
        ASSERT_TRUE(start());
        drawThroughEngine("特等奖");
        recovery().recordAhead();
        drawThroughEngine("一等奖");
        recovery().recordAhead();
        recovery().waitForWrites();
        poolAtCrash = pool();
        countsAtCrash = drawnCounts();
        resultsAtCrash = engine().results().buffer();
        abandon();
        f.fakes.dialogs.messages.clear();
    }

    QStringList poolAtCrash;
    std::array<int, 8> countsAtCrash{};
    QByteArray resultsAtCrash;
};

TEST_F(RecoveryTest, YesRestoresTheStateAfterTheLastDrawBeforeAnyResumeQuestion) {
    ASSERT_NO_FATAL_FAILURE(drawTwiceAndCrash());
    f.folder.writeFile("\\进度.txt", codec::cp("员工1\r\n")); // an older saved progress
    f.folder.writeFile("\\抽奖结果.txt", "torn");             // whatever the crash left

    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());

    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    const FakeDialogs::Message& asked = f.fakes.dialogs.messages.first();
    EXPECT_TRUE(asked.text.contains(QRegularExpression(
        "上次抽奖没有正常退出（最后一次抽奖：\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d）")))
        << asked.text.toStdString();
    EXPECT_EQ(asked.caption, "提示");
    EXPECT_EQ(asked.style, msgbox::kYesNoQuestion);
    EXPECT_EQ(pool(), poolAtCrash);
    EXPECT_EQ(pool().size(), 25);
    EXPECT_EQ(drawnCounts(), countsAtCrash);
    EXPECT_EQ(engine().results().buffer(), resultsAtCrash);
    EXPECT_EQ(f.folder.readFile("\\抽奖结果.txt"), resultsAtCrash);
    // What the crash left in the results file is kept beside it.
    const QStringList kept = QDir(f.folder.dir()).entryList({"抽奖结果-恢复前-*.txt"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(f.folder.readFile("/" + kept.first()), "torn");
    engine().selectLevel(codec::cp("一等奖"));
    EXPECT_EQ(engine().state().nextWinnerNumber(), 4);

    // The restored run keeps the record: a second crash restores the same state again.
    recovery().waitForWrites();
    abandon();
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(pool(), poolAtCrash);
    EXPECT_EQ(drawnCounts(), countsAtCrash);
}

TEST_F(RecoveryTest, NoDiscardsTheRecordAndStartsAsUsual) {
    ASSERT_NO_FATAL_FAILURE(drawTwiceAndCrash());
    f.folder.writeFile("\\进度.txt", codec::cp("员工7\r\n"));
    // No to the recovery, No to resuming, and 是 to starting afresh although the results
    // hold winners (the notice says where they were kept).
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::No, msgbox::Answer::No, msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 4);
    EXPECT_TRUE(f.fakes.dialogs.messages[1].text.contains("是否继续上次抽奖?"));
    EXPECT_TRUE(f.fakes.dialogs.messages[2].text.startsWith("将从完整名单重新开始"));
    EXPECT_EQ(pool(), numbered("员工", 30));
    EXPECT_EQ(drawnCounts(), (std::array<int, 8>{}));

    // This run's own record starts over: nothing to restore before its first draw.
    recovery().waitForWrites();
    EXPECT_FALSE(f.folder.exists(event_files::recoveryState()));
    abandon();
    f.fakes.dialogs.messages.clear();
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(f.fakes.dialogs.messages.size(), 1); // only the resume question
}

TEST_F(RecoveryTest, ANormalExitLeavesNoRecord) {
    for (const msgbox::Answer answer : {msgbox::Answer::No, msgbox::Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        ASSERT_TRUE(start());
        drawThroughEngine("一等奖");
        recovery().recordAhead();
        f.fakes.dialogs.messageAnswers = {answer};
        EXPECT_TRUE(f.program().lifecycle().shutdown());
        EXPECT_FALSE(recordExists());
        f.destroy(); // No comes first: the next round has no progress to resume
    }
}

TEST_F(RecoveryTest, ADamagedRecordIsReportedAndTheStartGoesOn) {
    ASSERT_NO_FATAL_FAILURE(drawTwiceAndCrash());
    QByteArray state = f.folder.readFile(event_files::recoveryState());
    f.folder.writeFile(event_files::recoveryState(), state.left(state.size() - 3));
    ASSERT_TRUE(start());
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(f.fakes.dialogs.messages.first().text.contains("恢复记录无法读取"));
    EXPECT_EQ(pool(), numbered("员工", 30));
}

TEST_F(RecoveryTest, NothingIsRecordedBeforeTheFirstChange) {
    ASSERT_TRUE(start());
    recovery().waitForWrites();
    EXPECT_FALSE(f.folder.exists(event_files::recoveryState()));
    abandon();
    ASSERT_TRUE(start());
    EXPECT_TRUE(f.fakes.dialogs.messages.isEmpty());
}

TEST_F(RecoveryTest, InitialisationRemovesTheRecord) {
    ASSERT_TRUE(start());
    drawThroughEngine("一等奖");
    recovery().recordAhead();
    recovery().waitForWrites();
    ASSERT_TRUE(recordExists());
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Ok};
    window().menu().initialise->trigger();
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>({0}));
    EXPECT_FALSE(recordExists());
}

TEST_F(RecoveryTest, AForfeitIsRecordedAtOnce) {
    ASSERT_TRUE(start());
    const QStringList winners = drawThroughEngine("一等奖");
    ASSERT_FALSE(winners.isEmpty());
    recovery().recordAhead();
    window().levelSelector()->setEditText("一等奖");
    f.fakes.dialogs.inputAnswers = {winners.first()};
    window().menu().forfeit->trigger();
    ASSERT_EQ(engine().state().drawnCount(2), 2);
    recovery().waitForWrites();
    const QByteArray results = engine().results().buffer();
    abandon();

    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(engine().state().drawnCount(2), 2);
    EXPECT_EQ(engine().results().buffer(), results);
    EXPECT_TRUE(codec::toUnicode(results).contains(winners.first() + "---放弃领奖"));
}
