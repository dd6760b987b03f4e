/*
 * End-to-end draws run through the `DrawTest` fixture. Space or the start button puts `DrawCycle`
 * into Rolling, where a refresh timer rolls the entries. A second press or the auto-stop timer
 * stops the draw, shows the winners, appends them to the results file and removes them from the
 * pool. The tests check the screen after a stop, masking, row mode, the auto-stop timer, the
 * refresh limit, the scroll delay, the sounds and the crash-recovery record. `lines` turns the
 * results file into one string per line.
 */
#include "draw_fixture.h"
#include "event/recovery_recorder.h"
#include "platform/event_files.h"
#include "stage/ui/winners_label.h"

#include <QAction>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Decodes the file with the program's codec and splits on CRLF. The empty piece after the final
// CRLF is dropped, so N lines give N strings.
QStringList lines(const QByteArray& file) {
    QStringList out = codec::toUnicode(file).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

// Thirty entries; the second level, 一等奖, has quota 10 and three winners per draw.
TEST_F(DrawTest, ACompleteDrawWithTheSpaceKey) {
    writeEvent(numberedList(30), {{"特等奖", "1", "1"}, {"一等奖", "10", "3"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    EXPECT_TRUE(window().startButton()->hasFocus());
    QSignalSpy shown(&cycle(), &DrawCycle::winnersShown);

    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_EQ(cycle().state(), DrawCycle::State::Rolling);
    EXPECT_TRUE(window().startButton()->isHidden());
    EXPECT_TRUE(window().stopButton()->isVisible());
    EXPECT_TRUE(window().stopButton()->hasFocus());
    EXPECT_TRUE(engine().state().rolling());
    ASSERT_TRUE(waitForRefreshes(3));
    // Three rolling entries, one per line, in a label three lines high.
    EXPECT_EQ(winnersText().count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(window().winnersLabel()->isVisible());
    const double pointSize = QFontInfo(window().winnersLabel()->font()).pointSizeF();
    // The label is three text lines high, each `int(pointSize * 1.8)` pixels: a 20-point font
    // gives 36 per line, 108 in all.
    EXPECT_EQ(window().winnersLabel()->height(), int(pointSize * 1.8) * 3);

    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(engine().state().rolling());
    EXPECT_TRUE(window().startButton()->isVisible());
    EXPECT_TRUE(window().startButton()->hasFocus());
    EXPECT_TRUE(window().stopButton()->isHidden());

    // Three different winners from the list, in a column, each in the results file.
    const QStringList winners = winnersText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(winners.size(), 3);
    EXPECT_TRUE(winnersText().endsWith(QStringLiteral("\r\n")));
    // Three distinct values in a set means no entry won twice.
    EXPECT_EQ(QSet<QString>(winners.begin(), winners.end()).size(), 3);
    QStringList expectedResults;
    for (const QString& winner : winners) {
        EXPECT_TRUE(winner.startsWith(QStringLiteral("138000000"))) << winner.toStdString();
        expectedResults << winner + QStringLiteral("  ------  一等奖");
    }
    EXPECT_EQ(lines(resultsFile()), expectedResults);
    // 30 entries minus 3 winners.
    EXPECT_EQ(engine().pool().count(), 27);
    EXPECT_EQ(window().congratsLabel()->text(), QStringLiteral("恭喜：一等奖"));
    EXPECT_TRUE(window().congratsLabel()->isVisible());
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("一等奖 已抽取3名"));
    EXPECT_EQ(window().progressLabel()->width(), 11 * 16);
    EXPECT_EQ(textColour(window().progressLabel()), textColour(window().subtitle()));
    EXPECT_EQ(textColour(window().levelLabel()), textColour(window().subtitle()));
    EXPECT_TRUE(f.fakes.dialogs.messages.isEmpty());

    // The next draw continues the level's numbering.
    ASSERT_TRUE(waitForState(DrawCycle::State::Idle));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    // The count goes on from 3 to 6, and the pool goes from 27 to 24.
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("一等奖 已抽取6名"));
    EXPECT_EQ(lines(resultsFile()).size(), 6);
    EXPECT_EQ(engine().pool().count(), 24);
}

// Quota 2 with two per draw, so a single draw removes 2 of the 10 entries.
TEST_F(DrawTest, MouseClicksOnTheButtonsRunADraw) {
    writeEvent(numberedList(10), {{"特等奖", "2", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    QTest::mouseClick(window().startButton(), Qt::LeftButton);
    ASSERT_EQ(cycle().state(), DrawCycle::State::Rolling);
    ASSERT_TRUE(waitForRefreshes(2));
    QTest::mouseClick(window().stopButton(), Qt::LeftButton);
    EXPECT_EQ(lines(resultsFile()).size(), 2);
    EXPECT_EQ(engine().pool().count(), 8);
}

// One press starts and one stops. The test checks that the stop press did not also start a new
// draw, by counting the times Rolling was entered and the plays of the end sound.
TEST_F(DrawTest, OneSpacePressWhileRollingStopsExactlyOnce) {
    writeEvent(numberedList(50), {{"特等奖", "20", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    QSignalSpy shown(&cycle(), &DrawCycle::winnersShown);
    QSignalSpy states(&cycle(), &DrawCycle::stateChanged);
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_TRUE(waitForRefreshes(2));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    // Whatever else happens now, the press did not start a new draw.
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_NE(cycle().state(), DrawCycle::State::Rolling);
    EXPECT_EQ(engine().pool().count(), 48);
    int rollingEntered = 0;
    for (const QList<QVariant>& change : states)
        rollingEntered += change.at(0).value<DrawCycle::State>() == DrawCycle::State::Rolling;
    EXPECT_EQ(rollingEntered, 1);
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 1);
}

// The mask settings are changed live after start-up. The screen shows the masked number, while the
// file keeps the full one.
TEST_F(DrawTest, MaskingChangesTheScreenOnlyNotTheResultsFile) {
    writeEvent("13812345678\r\n", {{"特等奖", "1", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    settings().setFlag(PrizeSettings::Flag::MaskEnabled, true);
    settings().setOption(PrizeSettings::Option::MaskLeft, "4");
    settings().setOption(PrizeSettings::Option::MaskRight, "7");
    settings().setOption(PrizeSettings::Option::MaskChars, "****");
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(winnersText(), QStringLiteral("138****5678\r\n"));
    EXPECT_EQ(resultsFile(), cp("13812345678  ------  特等奖\r\n"));
    // The one entry was the whole pool.
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("参与抽奖名单已经抽取完毕！")});
}

// Row mode joins the winners with four spaces and leaves no trailing separator, where column mode
// ends each winner with CRLF.
TEST_F(DrawTest, RowModeShowsTheWinnersSideBySide) {
    writeEvent(numberedList(10), {{"特等奖", "3", "3"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    settings().setFlag(PrizeSettings::Flag::RowMode, true);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    const QStringList winners = winnersText().split(QStringLiteral("    "));
    EXPECT_EQ(winners.size(), 3);
    EXPECT_FALSE(winnersText().endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(winnersText().contains(QLatin1Char('\n')));
}

// An AutoStop of "0.3" seconds arms a 300 ms single stop of this draw. The pool goes from 20 to 18
// with the two winners.
TEST_F(DrawTest, TheAutoStopTimerStopsTheRollingByItself) {
    writeEvent(numberedList(20), {{"特等奖", "5", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    settings().setOption(PrizeSettings::Option::AutoStop, "0.3");
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_EQ(cycle().state(), DrawCycle::State::Rolling);
    QTimer* timer = cycle().autoStopTimer();
    EXPECT_EQ(timer->objectName(), QStringLiteral("时钟_定时停止"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 300);
    QSignalSpy shown(&cycle(), &DrawCycle::winnersShown);
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(engine().pool().count(), 18);
    EXPECT_EQ(lines(resultsFile()).size(), 2);
    EXPECT_FALSE(timer->isActive()); // disarmed by the stop
    EXPECT_TRUE(window().startButton()->isVisible());
}

class AutoStopOffTest : public DrawTest, public testing::WithParamInterface<const char*> {};

// Both "0" and an empty value leave the auto-stop timer unarmed.
INSTANTIATE_TEST_SUITE_P(ZeroOrEmpty, AutoStopOffTest, testing::Values("0", ""));

TEST_P(AutoStopOffTest, LeavesTheStopToTheOperator) {
    writeEvent(numberedList(20), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    settings().setOption(PrizeSettings::Option::AutoStop, GetParam());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_FALSE(cycle().autoStopTimer()->isActive());
    // After 150 ms with no timer, the draw is still rolling until the operator presses space.
    QTest::qWait(150);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_EQ(engine().pool().count(), 19);
}

// With a limit of 4, the draw ends on the fifth refresh. It picks no winners, writes no results
// file and plays no end sound, and the buttons go back to start.
TEST_F(DrawTest, ADrawThatRollsTooLongEndsWithoutWinners) {
    writeEvent(numberedList(20), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    cycle().setRefreshLimit(4);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_TRUE(waitForState(DrawCycle::State::Idle));
    EXPECT_EQ(cycle().refreshCount(), 5);
    EXPECT_EQ(engine().pool().count(), 20);
    EXPECT_FALSE(f.folder.exists(QStringLiteral("\\抽奖结果.txt")));
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 0);
    EXPECT_TRUE(window().startButton()->isVisible());
    EXPECT_TRUE(window().stopButton()->isHidden());
    EXPECT_FALSE(engine().state().rolling());
}

TEST_F(DrawTest, AScrollDelayOfZeroRollsAsFastAsTheEventLoopAllowsAndStillStops) {
    writeEvent(numberedList(20), {{"特等奖", "5", "1"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // A negative delay ends up as a 0 ms refresh interval.
    engine().state().setScrollDelay(-5);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_EQ(cycle().refreshTimer()->interval(), 0);
    ASSERT_TRUE(waitForRefreshes(50));
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    EXPECT_EQ(engine().pool().count(), 19);
    // The scroll delay a settings save sets applies to the next refresh.
    waitForState(DrawCycle::State::Idle);
    // Set while idle, the new delay is the refresh interval of the next draw.
    engine().state().setScrollDelay(7);
    ASSERT_NO_FATAL_FAILURE(pressSpace());
    ASSERT_TRUE(waitForRefreshes(2));
    EXPECT_EQ(cycle().refreshTimer()->interval(), 7);
    ASSERT_NO_FATAL_FAILURE(pressSpace());
}

// Background music is started looping (count -1) and the end sound once. After music is turned
// off, only the end sound is added, making three calls.
TEST_F(DrawTest, SoundsTheTuneLoopsOnlyWhenEnabledAndTheEndSoundPlaysOnce) {
    writeEvent(numberedList(20), {{"特等奖", "10", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(soundCalls(QStringLiteral("bjyy.mp3"), -1), 1);
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 1);
    ASSERT_EQ(f.fakes.sound.calls.size(), 2);
    EXPECT_EQ(f.fakes.sound.calls[0].files,
              QStringList{f.folder.path(event_files::backgroundMusic())});

    waitForState(DrawCycle::State::Idle);
    window().menu().musicOff->trigger();
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(soundCalls(QStringLiteral("bjyy.mp3"), -1), 1);
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 2);
    EXPECT_EQ(f.fakes.sound.calls.size(), 3);
}

TEST_F(DrawTest, ADrawEntersTheCrashRecoveryRecordOnceItsWinnersAreShown) {
    writeEvent(numberedList(20), {{"特等奖", "5", "2"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    // Waits for the record to reach disk before the program is torn down without its exit steps.
    f.program().lifecycle().recovery().waitForWrites();
    f.destroy(); // the program dies without its exit sequence

    // The queued Yes answers the restore question at the next start. The pool is back to 18, and
    // level 1 shows 2 drawn.
    f.fakes.dialogs.messageAnswers.push_back(msgbox::Answer::Yes); // restore the record
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(engine().pool().count(), 18);
    EXPECT_EQ(engine().state().drawnCount(1), 2);
}
