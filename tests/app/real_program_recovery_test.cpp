// Crash recovery across real processes, with the real program binary under Xvfb, driven by
// xdotool like an operator. A run is killed with SIGKILL right after a draw is recorded: once
// in a helper process (forked from this test, with the program's own core: engine and
// recovery record), once in the program itself (level chosen and start clicked with the
// mouse) as soon as its record holds the draw. The program then starts again on the folder, is told
// Yes at the recovery question and is ended through its menu with "save progress": the saved
// progress must be the state after the last draw, and the normal exit must leave no recovery
// record.
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "event/recovery_format.h"
#include "event/recovery_recorder.h"
#include "platform/event_files.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "settings/prize_settings_file.h"
#include "support/fakes.h"
#include "support/temp_event_folder.h"
#include "virtual_display.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct DrawnState {
    QByteArray poolBytes; // as the progress file holds the pool
    std::array<int, 8> counts{};
    QByteArray results;
};

QByteArray encodeCounts(const std::array<int, 8>& counts) {
    QByteArray text;
    for (const int count : counts)
        text += QByteArray::number(count) + ' ';
    return text;
}

// The helper process: the program's core on the event folder, two draws, each recorded once
// its winners are known, then a report to the test through the pipe and a wait for the kill.
[[noreturn]] void drawAndWait(const EventFolder& folder, const QString& reportDir, int pipeOut) {
    FakeClock clock;
    PrizeSettings settings;
    DrawEngine engine(settings, folder, clock);
    const ConfigFile config(folder.path("/peizhi.a"));
    prize_settings_file::applyDesignatedWinners(config, settings);
    prize_settings_file::applyDrawOptions(config, settings, engine.state());
    prize_settings_file::applyLevels(config, settings);
    engine.loadPool(folder.path(event_files::participantList()));
    RecoveryRecorder recovery(folder, engine);
    recovery.beginRun();
    for (const char* level : {"特等奖", "一等奖"}) {
        const QByteArray name = codec::cp(level);
        engine.selectLevel(name);
        if (!engine.startChecks(name).ok())
            _exit(3);
        engine.pickWinners(name);
        clock.now += 997;
        recovery.recordAhead();
    }
    recovery.waitForWrites();
    std::array<int, 8> counts{};
    for (int level = 1; level <= 8; ++level)
        counts[size_t(level - 1)] = engine.state().drawnCount(level);
    files::writeFileBytes(reportDir + "/pool", engine.pool().progressBytes());
    files::writeFileBytes(reportDir + "/counts", encodeCounts(counts));
    files::writeFileBytes(reportDir + "/results", engine.results().buffer());
    const char ready = 'R';
    if (write(pipeOut, &ready, 1) != 1)
        _exit(4);
    for (;;)
        pause();
}

// Runs the helper and kills it once it reports its second draw recorded.
DrawnState drawInAHelperAndKillIt(const TempEventFolder& event) {
    QTemporaryDir reportDir;
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        drawAndWait(event.folder(), reportDir.path(), fds[1]);
    }
    close(fds[1]);
    char ready = 0;
    EXPECT_EQ(read(fds[0], &ready, 1), 1);
    close(fds[0]);
    EXPECT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));

    DrawnState drawn;
    drawn.poolBytes = files::readFileBytes(reportDir.path() + "/pool");
    const QList<QByteArray> counts = files::readFileBytes(reportDir.path() + "/counts").split(' ');
    for (int i = 0; i < 8 && i < counts.size(); ++i)
        drawn.counts[size_t(i)] = counts[i].toInt();
    drawn.results = files::readFileBytes(reportDir.path() + "/results");
    return drawn;
}

// What the program saved at its exit, and that the exit left no recovery record.
void expectSavedProgress(const TempEventFolder& event, const DrawnState& drawn) {
    EXPECT_EQ(event.readFile("\\进度.txt"), drawn.poolBytes);
    const ConfigFile config(event.path("/peizhi.a"));
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(config.readInt(keys::kDrawnCount[level - 1]), drawn.counts[size_t(level - 1)])
            << level;
    EXPECT_EQ(event.readFile("\\抽奖结果.txt"), drawn.results);
    EXPECT_FALSE(event.exists(event_files::recoveryState()));
    EXPECT_FALSE(event.exists(event_files::recoveryPool()));
}

QByteArray numberedList(int count) {
    QByteArray list;
    for (int i = 1; i <= count; ++i)
        list += codec::cp("员工") + QByteArray::number(i) + "\r\n";
    return list;
}

TEST(RealProgramRecovery, AKilledHelperRunIsRestoredByTheProgram) {
    if (!VirtualDisplay::toolsAvailable())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    TempEventFolder event;
    event.writeFile("\\抽奖号码库.txt", numberedList(40));
    event.writeFile("/peizhi.a", codec::fromUnicode("[zbt]\r\n特等奖=特等奖\r\n一等奖=一等奖\r\n"
                                                    "特等奖人数=2\r\n一等奖人数=10\r\n"
                                                    "特等奖一次抽取人数=2\r\n"
                                                    "一等奖一次抽取人数=3\r\n"));

    const DrawnState drawn = drawInAHelperAndKillIt(event);
    ASSERT_EQ(drawn.counts[0], 2);
    ASSERT_EQ(drawn.counts[1], 3);
    ASSERT_EQ(drawn.poolBytes.count('\n'), 35);
    ASSERT_TRUE(event.exists(event_files::recoveryState()));
    ASSERT_TRUE(event.exists(event_files::recoveryPool()));

    VirtualDisplay screen;
    ASSERT_TRUE(screen.start());
    RealProgram program(screen);
    ASSERT_TRUE(program.start(event.dir()));
    // The recovery question (caption 提示): Yes is the default button.
    ASSERT_TRUE(screen.answer("提示", {"Return"}));
    ASSERT_TRUE(program.exitSavingProgress());
    expectSavedProgress(event, drawn);
}

// The recorded state once it holds a draw of at least minimumWinners.
std::optional<RecoveryState> waitForRecordedDraw(const TempEventFolder& event, int minimumWinners) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        QString reason;
        auto state =
            recovery_format::decodeState(event.readFile(event_files::recoveryState()), &reason);
        if (state && state->drawnCounts[0] >= minimumWinners)
            return state;
        QThread::msleep(20);
    }
    return std::nullopt;
}

TEST(RealProgramRecovery, TheProgramKilledRightAfterADrawContinuesFromIt) {
    if (!VirtualDisplay::toolsAvailable())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    TempEventFolder event;
    const QByteArray list = numberedList(40);
    event.writeFile("\\抽奖号码库.txt", list);
    // One level, three winners per draw; the draw stops by itself after a second and shows
    // no fireworks.
    event.writeFile("/peizhi.a", codec::fromUnicode("[zbt]\r\n特等奖=特等奖\r\n特等奖人数=6\r\n"
                                                    "特等奖一次抽取人数=3\r\n自动停止=1\r\n"
                                                    "禁用特效=真\r\n"));
    VirtualDisplay screen;
    ASSERT_TRUE(screen.start());
    std::optional<RecoveryState> recorded;
    {
        RealProgram program(screen);
        ASSERT_TRUE(program.start(event.dir()));
        ASSERT_TRUE(screen.waitForWindow("SortiloVer4.8"));
        // The level from the selector's list (its arrow, at the bottom of a 1024 × 768 screen),
        // then the start button in the middle at the top; the draw stops by itself.
        ASSERT_TRUE(screen.openPopupAt(278, 693, 1));
        ASSERT_TRUE(screen.xdotool({"key", "Down", "Return"}));
        QThread::msleep(200);
        ASSERT_TRUE(screen.xdotool({"mousemove", "512", "225", "click", "1"}));
        recorded = waitForRecordedDraw(event, 3);
        ASSERT_TRUE(recorded) << "no draw was recorded";
        program.kill();
    }

    // The record runs ahead of the screen and the results file: its three winners of the
    // special prize are what the killed run had picked, whether or not their lines had
    // reached the file yet.
    const QByteArray results = recorded->results;
    const QList<QByteArray> lines = results.split('\n');
    ASSERT_EQ(results.count('\n'), 3) << results.toStdString();
    EXPECT_TRUE(results.startsWith(event.readFile("\\抽奖结果.txt")));
    DrawnState expected;
    expected.results = results;
    expected.counts[0] = 3;
    expected.poolBytes = list;
    for (const QByteArray& line : lines) {
        const qsizetype end = line.indexOf("  ------  ");
        if (end > 0)
            expected.poolBytes.replace(line.left(end) + "\r\n", "");
    }
    ASSERT_EQ(expected.poolBytes.count('\n'), 37);

    RealProgram restarted(screen);
    ASSERT_TRUE(restarted.start(event.dir()));
    ASSERT_TRUE(screen.answer("提示", {"Return"})); // Yes: restore
    ASSERT_TRUE(restarted.exitSavingProgress());
    expectSavedProgress(event, expected);
}

} // namespace
