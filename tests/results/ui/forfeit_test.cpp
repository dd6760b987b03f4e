/*
 * Checks the forfeit command against CommandsTest's fake dialogs, which take queued input answers
 * and record every prompt and message for inspection. SetUp defines level 2 as 一等奖 and loads 20
 * participants. completeFirstPrize fills that level, and forfeit queues a typed name before
 * triggering the menu action. The tests cover refusals without a level or a winner, cancelling,
 * and reopening a full level for the freed winner number. They also cover matching by level name,
 * which typed texts name a winner, a failed file write carried by the next write, the rolling
 * state and the crash recovery record.
 */
#include "app/ui/lifecycle.h"
#include "draw/prize_forfeit.h"
#include "draw/results_log.h"
#include "event/recovery_recorder.h"
#include "stage/ui/winners_label.h"
#include "support/gui/commands_fixture.h"
#include "support/read_only_folder.h"

namespace {

const QString kNoLevel = QStringLiteral("没有选择抽奖等级！请选择！");
const QString kNobodyDrawn = QStringLiteral("当前奖项还没有人抽取！");

} // namespace

class ForfeitTest : public CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // Level index 2, quota 2, one winner per draw, so two draws fill it.
        defineLevel(2, "一等奖", "2", "1");
        loadParticipants(20);
    }

    // Draws the level until it has its quota: two winners.
    void completeFirstPrize() {
        selectLevel("一等奖");
        drawLevel("一等奖");
        drawLevel("一等奖");
        // Winner numbers start at 1, so 3 after two draws confirms both places are taken.
        ASSERT_EQ(state().nextWinnerNumber(), 3);
    }

    void forfeit(const QString& name) {
        // The answer must be queued before the trigger, because the fake input box takes it from
        // this queue when the command asks.
        dialogs().inputAnswers.push_back(name);
        ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::forfeit));
    }

    // The index-th winner (0-based) recorded for the level.
    QString winner(const char* level, int index = 0) {
        // Collects the entries logged under the level's code-page name, in log order.
        QStringList entries;
        for (const ResultsLog::WinnerLine& line :
             ResultsLog::winnerLines(engine().results().buffer()))
            if (line.levelName == codec::cp(level))
                entries << codec::toUnicode(line.entry);
        // An index past the end fails the test, but value() still returns an empty string, so the
        // caller carries on.
        EXPECT_LT(index, entries.size()) << level;
        return entries.value(index);
    }
    static QByteArray forfeitLine(const QString& entry) {
        // The exact bytes a forfeit appends: the entry in full-width parentheses, the marker, then
        // CRLF, all in the code page.
        return codec::cp("（") + codec::fromUnicode(entry) + codec::cp("---放弃领奖）\r\n");
    }
};

TEST_F(ForfeitTest, RefusesWithoutALevelAndBeforeAnyWinnerOfTheLevel) {
    struct Case {
        const char* levelText;
        QString message;
    };
    // Empty level text must give kNoLevel, and a chosen level with nobody drawn must give
    // kNobodyDrawn; in neither case is a name asked for, and neither the counter nor the buffer
    // moves.
    for (const Case& c : {Case{"", kNoLevel}, Case{"一等奖", kNobodyDrawn}}) {
        dialogs().messages.clear();
        selectLevel(c.levelText);
        ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::forfeit));
        ASSERT_EQ(dialogs().messages.size(), 1) << c.levelText;
        EXPECT_EQ(dialogs().messages[0].text, c.message);
        EXPECT_EQ(dialogs().messages[0].caption, QStringLiteral("信息："));
        EXPECT_TRUE(dialogs().inputs.isEmpty());
        EXPECT_EQ(state().nextWinnerNumber(), 1);
        EXPECT_TRUE(engine().results().buffer().isEmpty());
    }
}

TEST_F(ForfeitTest, CancellingTheInputChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    // Snapshot of the file on disk, compared at the end to show that cancelling wrote nothing.
    const QByteArray fileBefore = resultsFile();
    window().winnersLabel()->setText(QStringLiteral("员工7"));
    // nullopt stands for the cancel button of the input box.
    dialogs().inputAnswers.push_back(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::forfeit));

    ASSERT_EQ(dialogs().inputs.size(), 1);
    EXPECT_EQ(dialogs().inputs[0].prompt, forfeit::prompt());
    // Pins the exact wording, including both CRLF pairs, besides matching forfeit::prompt.
    EXPECT_EQ(dialogs().inputs[0].prompt,
              QStringLiteral("如确定某人放弃领奖，请输入此人名单(或号码),然后点【确定】\r\n\r\n"
                             "否则，请点击【取消】"));
    EXPECT_EQ(dialogs().inputs[0].title, QStringLiteral("确定当前某人放弃领奖吗？"));
    EXPECT_EQ(dialogs().inputs[0].initial, QString());
    EXPECT_FALSE(dialogs().inputs[0].masked);
    EXPECT_EQ(state().nextWinnerNumber(), 3);
    EXPECT_EQ(state().drawnCount(2), 2);
    EXPECT_EQ(resultsFile(), fileBefore);
    // The winners label keeps its text on cancel; an accepted forfeit clears it.
    EXPECT_EQ(window().winnersLabel()->text(), QStringLiteral("员工7"));
}

TEST_F(ForfeitTest, ACompleteLevelReopensForExactlyOneMoreWinnerWithTheFreedNumber) {
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    // The third start finds the level full and marks it complete: it cannot be chosen.
    EXPECT_EQ(engine().startChecks(codec::cp("一等奖")).kind, StartCheck::Kind::Refused);
    EXPECT_TRUE(selectLevel("一等奖").refusal.has_value());
    const QString gaveUp = winner("一等奖", 0);
    window().winnersLabel()->setText(gaveUp);
    window().congratsLabel()->setText(QStringLiteral("恭喜：一等奖"));

    forfeit(gaveUp);

    // Worked numbers: two winners left nextWinnerNumber at 3; the forfeit takes it back to 2 and
    // drawnCount from 2 to 1, with fullMark reading 1.
    EXPECT_EQ(state().nextWinnerNumber(), 2);
    EXPECT_EQ(state().fullMark(2), 1);
    EXPECT_EQ(state().drawnCount(2), 1);
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("一等奖 已抽取1名"));
    // The label width is 11 pixels per code-page byte of its text.
    EXPECT_EQ(window().progressLabel()->width(), 11 * codec::cp("一等奖 已抽取1名").size());
    EXPECT_TRUE(window().winnersLabel()->text().isEmpty());
    EXPECT_TRUE(window().congratsLabel()->text().isEmpty());
    EXPECT_TRUE(resultsFile().endsWith(forfeitLine(gaveUp)));
    EXPECT_EQ(resultsFile(), engine().results().buffer());

    // The level opens for one more: the extra draw gets number 2, the freed one, and startChecks
    // refuses again once the count is back at the quota.
    const LevelSelection again = selectLevel("一等奖");
    EXPECT_FALSE(again.refusal.has_value());
    const PickOutcome extra = drawLevel("一等奖");
    ASSERT_EQ(extra.winners.size(), 1);
    EXPECT_EQ(extra.winners[0].number, 2);
    EXPECT_EQ(state().drawnCount(2), 2);
    EXPECT_EQ(engine().startChecks(codec::cp("一等奖")).kind, StartCheck::Kind::Refused);
}

TEST_F(ForfeitTest, AForfeitOnACompleteLevelAfterAnotherLevelWasDrawnReopensItsPlace) {
    // Level 3 with quota 5 and three per draw, so its one draw below gives three winners.
    defineLevel(3, "二等奖", "5", "3");
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    EXPECT_EQ(engine().startChecks(codec::cp("一等奖")).kind, StartCheck::Kind::Refused);
    selectLevel("二等奖");
    drawLevel("二等奖");
    // Back to the complete level: its selection is refused, the counters stay with 二等奖.
    EXPECT_TRUE(selectLevel("一等奖").refusal.has_value());

    // The second winner of level 2 forfeits; level 3's counts must not move.
    forfeit(winner("一等奖", 1));

    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("一等奖 已抽取1名"));
    EXPECT_EQ(state().drawnCount(2), 1);
    EXPECT_EQ(state().fullMark(2), 1);
    EXPECT_EQ(state().drawnCount(3), 3) << "the other level keeps its winners";
    EXPECT_FALSE(selectLevel("一等奖").refusal.has_value());
    const PickOutcome extra = drawLevel("一等奖");
    ASSERT_EQ(extra.winners.size(), 1);
    EXPECT_EQ(extra.winners[0].number, 2);
    EXPECT_EQ(engine().startChecks(codec::cp("一等奖")).kind, StartCheck::Kind::Refused);
}

TEST_F(ForfeitTest, ALevelTextMatchingNoNameChangesNoLevelButIsStillRecorded) {
    // Quota 5, one per draw: two draws leave nextWinnerNumber at 3.
    defineLevel(3, "二等奖", "5", "1");
    selectLevel("二等奖");
    drawLevel("二等奖");
    drawLevel("二等奖");
    // The level is renamed while the selector still shows the old name.
    program().prizeSettings().setLevelField(3, PrizeSettings::LevelField::Name,
                                            codec::cp("二等奖(改)"));
    // Looked up under the old name, which is how the log recorded the winner.
    const QString gaveUp = winner("二等奖", 1);
    forfeit(gaveUp);

    // The winner number still goes back from 3 to 2 and the line is still written, but
    // drawnCount(3) stays 2 and fullMark(3) stays 0, while the progress label shows one drawn.
    EXPECT_EQ(state().nextWinnerNumber(), 2);
    EXPECT_EQ(state().drawnCount(3), 2);
    EXPECT_EQ(state().fullMark(3), 0);
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("二等奖 已抽取1名"));
    EXPECT_TRUE(resultsFile().endsWith(forfeitLine(gaveUp)));
}

TEST_F(ForfeitTest, OnlyTheFirstLevelOfTheNameGoesBack) {
    // A second level index with the same name; setDrawnCount puts 2 on it by hand below.
    defineLevel(5, "一等奖", "2", "1");
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    state().setDrawnCount(5, 2);
    // Only index 2, the first with the name, loses a winner; index 5 keeps its 2 and fullMark 0.
    forfeit(winner("一等奖"));
    EXPECT_EQ(state().drawnCount(2), 1);
    EXPECT_EQ(state().drawnCount(5), 2);
    EXPECT_EQ(state().fullMark(5), 0);
}

TEST_F(ForfeitTest, OnlyARecordedWinnerOfTheLevelWhoHasNotForfeitedCanForfeit) {
    defineLevel(3, "二等奖", "5", "1");
    selectLevel("二等奖");
    drawLevel("二等奖");
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    const QString first = winner("一等奖", 0);
    const QString other = winner("二等奖", 0);
    struct Case {
        QString typed;
        bool accepted;
    };
    // A name nobody won with, the empty text, another level's winner, a part shared by both
    // winners ("员工" in every entry): refused. The exact entry: accepted, once only.
    for (const Case& c :
         {Case{QStringLiteral("王小明"), false}, Case{QString(), false}, Case{other, false},
          Case{QStringLiteral("员工"), false}, Case{first, true}, Case{first, false}}) {
        // Each case snapshots the buffer and the count, so it is judged against the state just
        // before it; the repeated entry is refused because it has already forfeited.
        dialogs().messages.clear();
        const QByteArray before = engine().results().buffer();
        const int drawn = state().drawnCount(2);
        forfeit(c.typed);
        // An accepted name appends exactly one forfeit line and lowers the count by one.
        if (c.accepted) {
            EXPECT_EQ(engine().results().buffer(), before + forfeitLine(first));
            EXPECT_EQ(state().drawnCount(2), drawn - 1);
            continue;
        }
        // A refusal shows one message and leaves both the buffer and the file as they were.
        ASSERT_EQ(dialogs().messages.size(), 1) << c.typed.toStdString();
        EXPECT_TRUE(dialogs().messages[0].text.contains(QStringLiteral("没有记录放弃")));
        EXPECT_EQ(engine().results().buffer(), before) << c.typed.toStdString();
        EXPECT_EQ(resultsFile(), before);
        EXPECT_EQ(state().drawnCount(2), drawn);
    }
}

TEST_F(ForfeitTest, APartOfOneWinnersEntryNamesThatWinner) {
    // The pool is replaced by one person, so the single draw must pick this entry.
    engine().pool().clear();
    f.folder.writeList({QStringLiteral("张三 13800000001")});
    engine().loadPool(f.folder.path(event_files::participantList()));
    selectLevel("一等奖");
    drawLevel("一等奖");
    // Surrounding spaces and only the name still select the whole entry, which is what the forfeit
    // line carries.
    forfeit(QStringLiteral(" 张三 "));
    EXPECT_TRUE(resultsFile().endsWith(forfeitLine(QStringLiteral("张三 13800000001"))));
    EXPECT_EQ(state().drawnCount(2), 0);
}

TEST_F(ForfeitTest, AFailedWriteIsReportedAndTheLineStaysForTheNextWrite) {
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    {
        // The event folder is read-only for this scope only; where the file system cannot do that,
        // the test is skipped.
        ReadOnlyFolder guard(f.folder.dir());
        if (!guard.active())
            GTEST_SKIP() << "the file system cannot make the folder read-only";
        forfeit(winner("一等奖"));
    }
    const QByteArray line = forfeitLine(winner("一等奖"));
    // The forfeit stays in the in-memory buffer although the file lacks it, and the message names
    // the results file.
    EXPECT_TRUE(engine().results().buffer().endsWith(line));
    EXPECT_FALSE(resultsFile().endsWith(line));
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_TRUE(dialogs().messages[0].text.contains(QStringLiteral("抽奖结果.txt")))
        << dialogs().messages[0].text.toStdString();
    // The forfeit still took effect in memory: the number went back to 2 and the label cleared.
    EXPECT_EQ(state().nextWinnerNumber(), 2);
    EXPECT_TRUE(window().winnersLabel()->text().isEmpty());

    // The next winner's write carries the forfeit.
    selectLevel("一等奖");
    // The next winner's write brings the missed forfeit line into the file.
    drawLevel("一等奖");
    EXPECT_TRUE(resultsFile().contains(line));
}

TEST_F(ForfeitTest, RefusedWhileTheEntriesRoll) {
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    // While rolling, the command answers with one message and never asks for a name; the winner
    // number stays 3.
    state().setRolling(true);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::forfeit));
    EXPECT_TRUE(dialogs().inputs.isEmpty());
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_EQ(state().nextWinnerNumber(), 3);
}

TEST_F(ForfeitTest, TheCrashRecoveryRecordFollowsTheForfeit) {
    RecoveryRecorder& recovery = program().lifecycle().recovery();
    // The recorder is started before the draws, and waitForWrites lets its writes finish before
    // the record is read back.
    recovery.beginRun();
    ASSERT_NO_FATAL_FAILURE(completeFirstPrize());
    const QString gaveUp = winner("一等奖", 1);
    forfeit(gaveUp);
    recovery.waitForWrites();

    const RecoveryRecorder::Found found = recovery.findRecord();
    ASSERT_EQ(found.status, RecoveryRecorder::Found::Status::Usable) << found.reason.toStdString();
    // Element 1 of drawnCounts must hold 1, the count after the forfeit, and the recorded results
    // must match the buffer byte for byte.
    EXPECT_EQ(found.state.drawnCounts[1], 1);
    EXPECT_EQ(found.state.results, engine().results().buffer());
    EXPECT_TRUE(found.state.results.endsWith(forfeitLine(gaveUp)));
}
