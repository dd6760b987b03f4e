// Crash recovery across real processes. A helper process (forked from this test, linked with the
// same core as the program) loads the event, draws twice and keeps the recovery record exactly
// as the program does; it is killed with SIGKILL right after its second draw is recorded. Then
// the real program binary starts on the folder under Xvfb, is told Yes at the recovery question
// and is ended through its own menu with "save progress": the saved progress must be the state
// the helper had after its last draw, and the normal exit must leave no recovery record.
#include "app/recovery_recorder.h"
#include "app/startup_settings.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/temp_event_folder.h"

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
    startup_settings::applyDesignatedWinners(config, settings);
    startup_settings::applyDrawOptions(config, settings, engine.state());
    startup_settings::applyLevels(config, settings);
    engine.loadPool(folder.path(DrawEngine::participantListName()));
    RecoveryRecorder recovery(folder, engine);
    recovery.beginRun();
    for (const char* level : {"特等奖", "一等奖"}) {
        const QByteArray name = codec::cp(level);
        engine.selectLevel(name);
        if (!engine.startChecks(name).ok())
            _exit(3);
        engine.pickWinners(name);
        clock.now += 997;
        recovery.recordAfterChange();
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

// A virtual X display for the program, and xdotool to answer its dialogs and use its menu.
class VirtualDisplay {
  public:
    bool start() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments(
            {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!m_server.canReadLine() && waited.elapsed() < 10000)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_display = ":" + QString::fromLatin1(number);
        return true;
    }
    ~VirtualDisplay() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString display() const { return m_display; }

    // xdotool with its arguments; its output, or nothing when it failed or timed out.
    std::optional<QString> xdotool(const QStringList& arguments, int timeoutMs = 20000) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(timeoutMs)) {
            tool.kill();
            tool.waitForFinished();
            return std::nullopt;
        }
        if (tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The first visible window with exactly this title, once there is one. xdotool fails now
    // and then when a window goes away during its search: it is simply asked again.
    std::optional<QString> waitForWindow(const QString& title, int timeoutMs = 20000) const {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            const auto found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
            if (found && !found->isEmpty())
                return found->split('\n').first();
            QThread::msleep(50);
        }
        return std::nullopt;
    }

    bool isVisible(const QString& window) const {
        const auto state = xdotool({"search", "--onlyvisible", "--name", ".*"});
        return state && state->split('\n').contains(window);
    }

    // Waits for the window, gives it the keyboard and presses the keys, again if the window
    // was not ready for them yet. True once the window has gone.
    bool answer(const QString& title, const QStringList& keys) const {
        const auto window = waitForWindow(title);
        if (!window)
            return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            xdotool({"windowfocus", "--sync", *window}, 2000);
            xdotool(QStringList{"key", "--clearmodifiers"} + keys);
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 2000) {
                if (!isVisible(*window))
                    return true;
                QThread::msleep(50);
            }
        }
        return false;
    }

  private:
    QProcess m_server;
    QString m_display;
};

bool toolsAvailable() {
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() &&
           !QStandardPaths::findExecutable("xdotool").isEmpty();
}

TEST(RealProgramRecovery, AKilledRunIsRestoredByTheProgramAndANormalExitRemovesTheRecord) {
    if (!toolsAvailable())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    TempEventFolder event;
    QByteArray list;
    for (int i = 1; i <= 40; ++i)
        list += codec::cp("员工") + QByteArray::number(i) + "\r\n";
    event.writeFile("\\抽奖号码库.txt", list);
    event.writeFile("/peizhi.a", codec::fromUnicode("[zbt]\r\n特等奖=特等奖\r\n一等奖=一等奖\r\n"
                                                    "特等奖人数=2\r\n一等奖人数=10\r\n"
                                                    "特等奖一次抽取人数=2\r\n"
                                                    "一等奖一次抽取人数=3\r\n"));

    const DrawnState drawn = drawInAHelperAndKillIt(event);
    ASSERT_EQ(drawn.counts[0], 2);
    ASSERT_EQ(drawn.counts[1], 3);
    ASSERT_EQ(drawn.poolBytes.count('\n'), 35);
    ASSERT_TRUE(event.exists(RecoveryRecorder::stateFileName()));
    ASSERT_TRUE(event.exists(RecoveryRecorder::poolFileName()));

    VirtualDisplay screen;
    ASSERT_TRUE(screen.start());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", screen.display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo"), {event.dir()});
    ASSERT_TRUE(program.waitForStarted(10000));
    auto stopProgram = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    });

    // The recovery question (caption 提示): Yes is the default button.
    ASSERT_TRUE(screen.answer("提示", {"Return"}));
    ASSERT_TRUE(screen.waitForWindow("SortiloVer4.8"));
    // The popup menu from the right button on the background; its last entry is "退出". The
    // menu opens at the mouse, so it is open once another window is under the mouse. A click
    // that comes while the window is still settling is not seen: click again.
    const auto windowUnderMouse = [&] {
        const auto location = screen.xdotool({"getmouselocation", "--shell"});
        const qsizetype at = location ? location->indexOf("WINDOW=") : -1;
        return at < 0 ? QString() : location->mid(at + 7).section('\n', 0, 0);
    };
    bool menuOpen = false;
    for (int attempt = 0; attempt < 10 && !menuOpen; ++attempt) {
        screen.xdotool({"mousemove", "10", "420"});
        const QString background = windowUnderMouse();
        screen.xdotool({"click", "3"});
        QElapsedTimer waited;
        waited.start();
        while (!menuOpen && waited.elapsed() < 1000) {
            const QString under = windowUnderMouse();
            menuOpen = !under.isEmpty() && under != background;
            QThread::msleep(50);
        }
    }
    ASSERT_TRUE(menuOpen);
    ASSERT_TRUE(screen.xdotool({"key", "Up", "Return"}));
    ASSERT_TRUE(screen.answer("退出是否保存进度？", {"Return"})); // Yes: save and exit
    ASSERT_TRUE(screen.answer("提示", {"Return"}));               // progress saved
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_EQ(event.readFile("\\进度.txt"), drawn.poolBytes);
    const ConfigFile config(event.path("/peizhi.a"));
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(config.readInt(keys::kDrawnCount[level - 1]), drawn.counts[size_t(level - 1)])
            << level;
    EXPECT_EQ(event.readFile("\\抽奖结果.txt"), drawn.results);
    EXPECT_FALSE(event.exists(RecoveryRecorder::stateFileName()));
    EXPECT_FALSE(event.exists(RecoveryRecorder::poolFileName()));
}

} // namespace
