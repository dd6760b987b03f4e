/*
 * Tests draws that are refused or cut short: a level whose quota is used up, no level chosen, an
 * empty pool, a pool that runs out during a draw, a pool over its entry limit, and a recovery
 * record that cannot be written. `expectLastMessage` checks the text, the caption and the OK-only
 * style of the last message the fake dialogs received.
 */
#include "draw_fixture.h"

#include <QSignalSpy>

namespace {

// A message as the operator sees it: its text and its caption.
struct Expected {
    QString text;
    QString caption;
};

void expectLastMessage(const FakeDialogs& dialogs, const Expected& expected) {
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last().text, expected.text);
    EXPECT_EQ(dialogs.messages.last().caption, expected.caption);
    EXPECT_EQ(dialogs.messages.last().style, msgbox::kOk);
}

// Shown for a level that is missing or already complete.
const Expected kUnavailable{QStringLiteral("没有本奖项或本奖项已经抽取完毕！"),
                            QStringLiteral("信息：")};
// Shown on the first start after a level's quota is reached.
const Expected kComplete{QStringLiteral("本奖项抽取完毕"), QStringLiteral("信息提示")};

} // namespace

// Quota 5 with two per draw gives draws of 2, 2, then the remaining 1. The pool goes from 30 to
// 25.
TEST_F(DrawTest, QuotaFivePerDrawTwoDrawsTwoTwoOneThenRefuses) {
    writeEvent(numberedList(30), {{"特等奖", "1", "1"}, {"一等奖", "5", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    for (int picked : {2, 2, 1}) {
        SCOPED_TRACE(picked);
        ASSERT_TRUE(waitForState(DrawCycle::State::Idle));
        ASSERT_NO_FATAL_FAILURE(drawWithSpace());
        const QStringList winners = winnersText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(winners.size(), picked);
    }
    EXPECT_EQ(engine().pool().count(), 25);
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("一等奖 已抽取5名"));
    EXPECT_TRUE(f.fakes.dialogs.messages.isEmpty());
    ASSERT_TRUE(waitForState(DrawCycle::State::Idle));

    // The first start after completion says the level is complete and stays idle.
    pressSpace(); // the fourth start
    expectLastMessage(f.fakes.dialogs, kComplete);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_TRUE(window().startButton()->isVisible());

    // Later starts, and choosing the level again, get the unavailable message instead, three
    // messages in all, with the prize name unchanged.
    pressSpace(); // the fifth
    expectLastMessage(f.fakes.dialogs, kUnavailable);
    // Choosing the complete level again is refused too, and changes nothing on screen.
    const QString prizeName = window().prizeNameLabel()->text();
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    expectLastMessage(f.fakes.dialogs, kUnavailable);
    EXPECT_EQ(f.fakes.dialogs.messages.size(), 3);
    EXPECT_EQ(window().prizeNameLabel()->text(), prizeName);
    EXPECT_EQ(engine().pool().count(), 25);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
}

// Without a chosen level, a press only shows a message: no rolling, no stop button and no sound.
TEST_F(DrawTest, NoLevelChosenIsRefused) {
    writeEvent(numberedList(5), {{"特等奖", "1", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    expectLastMessage(f.fakes.dialogs,
                      {QStringLiteral("您没有选择任何奖项，请选择！"), QStringLiteral("信息提示")});
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_TRUE(window().stopButton()->isHidden());
    EXPECT_TRUE(f.fakes.sound.calls.isEmpty());
}

// A list of blank lines gives an empty pool. The start shows the message yet still swaps to the
// stop button, without refreshes or sound. The next press returns to idle, writes no file and
// shows nothing more.
TEST_F(DrawTest, AnEmptyPoolLeavesTheStopButtonUntilTheOperatorStops) {
    writeEvent(QByteArray("\r\n\r\n"), {{"特等奖", "3", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    expectLastMessage(f.fakes.dialogs, {QStringLiteral("没有抽奖数据 或 抽奖名单已经抽完！"),
                                        QStringLiteral("信息：")});
    EXPECT_TRUE(window().stopButton()->isVisible());
    EXPECT_TRUE(window().startButton()->isHidden());
    EXPECT_EQ(cycle().refreshCount(), 0);
    EXPECT_FALSE(cycle().refreshTimer()->isActive());
    EXPECT_TRUE(f.fakes.sound.calls.isEmpty());

    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_TRUE(window().startButton()->isVisible());
    EXPECT_TRUE(window().stopButton()->isHidden());
    EXPECT_FALSE(f.folder.exists(QStringLiteral("\\抽奖结果.txt")));
    EXPECT_TRUE(f.fakes.sound.calls.isEmpty());
    EXPECT_EQ(f.fakes.dialogs.messages.size(), 1);
}

// Five per draw from a two-entry pool: both entries win in either order, the exhausted-list
// message follows, the end sound still plays and the pool ends empty.
TEST_F(DrawTest, APoolThatRunsDryMidDrawKeepsItsWinnersAndSaysSo) {
    writeEvent("a\r\nb\r\n", {{"特等奖", "10", "5"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("参与抽奖名单已经抽取完毕！")});
    const QString text = winnersText();
    EXPECT_TRUE(text == QStringLiteral("a\r\nb\r\n") || text == QStringLiteral("b\r\na\r\n"))
        << text.toStdString();
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 1);
    EXPECT_EQ(engine().pool().count(), 0);
}

TEST_F(DrawTest, TooManyEntriesEndsTheProgramWithoutDrawing) {
    writeEvent("x\r\n", {{"特等奖", "1", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ParticipantPool& pool = engine().pool();
    // Appends entries until the pool reports it is over its limit.
    while (!pool.exceedsLimit())
        pool.append("y");
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(f.fakes.dialogs.messages[0].text, ParticipantPool::tooManyEntriesMessage());
    // The start shows the too-many-entries message, then asks the shell to exit with code 0. No
    // results or progress file is created.
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>{0});
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_FALSE(f.folder.exists(QStringLiteral("\\抽奖结果.txt")));
    EXPECT_FALSE(f.folder.exists(QStringLiteral("\\进度.txt")));
}

TEST_F(DrawTest, AFailingRecoveryRecordIsToldOnceAndItsReturnToo) {
    writeEvent(numberedList(20), {{"一等奖", "10", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    // A full disk for two draws, then room again.
    int calls = 0;
    // Replaces the recovery write: the first two calls fail with a no-space error, and later calls
    // succeed. `calls` counts one per draw, four in all.
    cycle().setRecordAhead([&calls](QString* error) {
        if (++calls > 2)
            return true;
        *error = QStringLiteral("恢复记录.dat: No space left on device");
        return false;
    });
    // The answer for the single warning dialog.
    f.fakes.dialogs.messageAnswers.push_back(msgbox::Answer::Ok); // the one warning
    const auto recordMessages = [this] {
        return messageTexts().filter(QStringLiteral("恢复记录"));
    };
    for (int draw = 1; draw <= 4; ++draw) {
        ASSERT_NO_FATAL_FAILURE(drawWithSpace());
        ASSERT_TRUE(waitForState(DrawCycle::State::Idle));
        // Draws 1 and 2 leave one message, so the repeated failure is not told again. Draw 3 adds
        // a second message saying the record can be written again.
        const int expected = draw < 3 ? 1 : 2;
        EXPECT_EQ(recordMessages().size(), expected) << "after draw " << draw;
    }
    ASSERT_EQ(recordMessages().size(), 2);
    EXPECT_TRUE(recordMessages()[0].contains(QStringLiteral("No space left on device")));
    EXPECT_TRUE(recordMessages()[1].contains(QStringLiteral("又可以写入")));
    EXPECT_EQ(calls, 4);
}
