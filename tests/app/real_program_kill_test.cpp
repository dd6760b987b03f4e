// The real program killed with SIGKILL at many moments of a resumed run: while rolling, a
// millisecond or two after the first and after the last results write of the first and of a
// later draw, during the fireworks and while idle. Each results write is seen the instant its
// file is renamed into place (inotify), so the kill lands right behind it. The program then
// starts again, the operator answers Yes to its question (crash recovery, or the saved
// progress when no draw had been recorded) and exits saving the progress. After every round:
// every line the results file held at the kill is still there, nobody has won twice, and the
// remaining pool plus the winners are exactly the list.
#include "platform/text_codec.h"
#include "support/temp_event_folder.h"
#include "virtual_display.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int kListSize = 60;
constexpr int kEarlierWinners = 10;
constexpr int kPerDraw = 3;

QByteArray entry(int number) {
    return codec::cp("员工") + QByteArray::number(number);
}

// A run that was saved with ten winners of the first prize: the list, the results so far, the
// remaining pool in 进度.txt and the counts in peizhi.a. The draw stops by itself after a
// second.
void writeSavedEvent(const TempEventFolder& event, bool fireworks) {
    QByteArray list;
    QByteArray results;
    QByteArray pool;
    for (int i = 1; i <= kListSize; ++i) {
        list += entry(i) + "\r\n";
        if (i <= kEarlierWinners)
            results += entry(i) + codec::cp("  ------  一等奖\r\n");
        else
            pool += entry(i) + "\r\n";
    }
    event.writeFile("\\抽奖号码库.txt", list);
    event.writeFile("\\抽奖结果.txt", results);
    event.writeFile("\\进度.txt", pool);
    event.writeFile("/peizhi.a",
                    codec::fromUnicode(QStringLiteral("[zbt]\r\n一等奖=一等奖\r\n一等奖人数=40\r\n"
                                                      "特等奖一次抽取人数=1\r\n"
                                                      "一等奖一次抽取人数=%1\r\n自动停止=1\r\n"
                                                      "禁用特效=%2\r\n[jindu]\r\n计数2=%3\r\n")
                                           .arg(kPerDraw)
                                           .arg(fireworks ? "假" : "真")
                                           .arg(kEarlierWinners)));
}

// Counts the results file's replacements: each write renames a finished version into place.
class ResultsWrites {
  public:
    explicit ResultsWrites(const QString& dir) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ResultsWrites() { close(m_fd); }

    // Waits until the results file has been replaced count times in all (false on timeout).
    bool waitFor(int count, int timeoutMs = 20000) {
        QElapsedTimer waited;
        waited.start();
        while (m_seen < count && waited.elapsed() < timeoutMs) {
            pollfd ready{m_fd, POLLIN, 0};
            if (poll(&ready, 1, 50) > 0)
                readEvents();
        }
        return m_seen >= count;
    }

  private:
    void readEvents() {
        alignas(inotify_event) char buffer[8192];
        const ssize_t length = read(m_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_MOVED_TO) && event->len > 0 &&
                QFile::decodeName(event->name) == QStringLiteral("抽奖结果.txt"))
                ++m_seen;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }

    int m_fd = -1;
    int m_seen = 0;
};

// A moment to kill at: after so many results writes of this run (0: none awaited) and so many
// milliseconds more; drawsStarted draws are started in all.
struct Moment {
    const char* name;
    int drawsStarted;
    int afterWrites;
    int extraDelayMs; // < 0: a random 0–2 ms
    bool fireworks = false;
};

void busyWaitMicroseconds(int microseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.nsecsElapsed() < qint64(microseconds) * 1000) {
    }
}

// Starts the resumed run, draws and kills it at the moment. Returns the results file as the
// kill left it.
QByteArray runAndKill(const VirtualDisplay& screen, const TempEventFolder& event,
                      const Moment& moment) {
    RealProgram program(screen);
    ResultsWrites writes(event.dir());
    EXPECT_TRUE(program.start(event.dir()));
    EXPECT_TRUE(screen.answer("提示", {"Return"})); // Yes: continue the saved progress
    EXPECT_TRUE(screen.waitForWindow("SortiloVer4.8"));
    // The level from the selector's list, then the start button; each draw stops by itself.
    EXPECT_TRUE(screen.openPopupAt(278, 693, 1));
    screen.xdotool({"key", "Down", "Return"});
    QThread::msleep(200);
    for (int draw = 1; draw <= moment.drawsStarted; ++draw) {
        screen.xdotool({"mousemove", "512", "225", "click", "1"});
        const bool last = draw == moment.drawsStarted;
        const int awaited = last ? moment.afterWrites : draw * kPerDraw;
        if (awaited > 0) {
            EXPECT_TRUE(writes.waitFor(awaited)) << moment.name << ": draw " << draw << "\n"
                                                 << event.readFile("\\抽奖结果.txt").toStdString();
        }
        if (!last)
            QThread::msleep(500);
    }
    if (moment.extraDelayMs < 0)
        busyWaitMicroseconds(int(QRandomGenerator::global()->bounded(2001)));
    else
        QThread::msleep(moment.extraDelayMs);
    ::kill(pid_t(program.processId()), SIGKILL);
    program.kill(); // reaps it
    return event.readFile("\\抽奖结果.txt");
}

QList<QByteArray> lines(const QByteArray& text) {
    QList<QByteArray> out;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

// The promises of the event after the restart and a saved exit.
void expectNothingLostOrDuplicated(const TempEventFolder& event, const QByteArray& atKill) {
    const QByteArray results = event.readFile("\\抽奖结果.txt");
    EXPECT_TRUE(results.startsWith(atKill)) << "a results line was lost:\n"
                                            << atKill.toStdString() << "\n---\n"
                                            << results.toStdString();
    QList<QByteArray> winners;
    for (const QByteArray& line : lines(results))
        winners << line.left(line.indexOf("  ------  "));
    QList<QByteArray> sortedWinners = winners;
    std::sort(sortedWinners.begin(), sortedWinners.end());
    EXPECT_EQ(std::adjacent_find(sortedWinners.begin(), sortedWinners.end()), sortedWinners.end())
        << "somebody won twice:\n"
        << results.toStdString();

    QList<QByteArray> everybody = lines(event.readFile("\\进度.txt")) + winners;
    std::sort(everybody.begin(), everybody.end());
    QList<QByteArray> list;
    for (int i = 1; i <= kListSize; ++i)
        list << entry(i);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(everybody, list) << "pool + winners differ from the list";
}

class RealProgramKill : public ::testing::TestWithParam<Moment> {};

TEST_P(RealProgramKill, EveryShownWinnerStaysRecordedAndOutOfThePool) {
    if (!VirtualDisplay::toolsAvailable())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    const Moment& moment = GetParam();
    TempEventFolder event;
    writeSavedEvent(event, moment.fireworks);
    VirtualDisplay screen;
    ASSERT_TRUE(screen.start());

    const QByteArray atKill = runAndKill(screen, event, moment);

    RealProgram restarted(screen);
    ASSERT_TRUE(restarted.start(event.dir()));
    ASSERT_TRUE(screen.answer("提示", {"Return"})); // Yes: restore (or continue the progress)
    ASSERT_TRUE(restarted.exitSavingProgress());
    expectNothingLostOrDuplicated(event, atKill);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, RealProgramKill,
    ::testing::Values(Moment{"WhileRolling", 1, 0, 500},
                      Moment{"AfterTheFirstWriteOfTheFirstDraw", 1, 1, -1},
                      Moment{"AfterTheLastWriteOfTheFirstDraw", 1, kPerDraw, -1},
                      Moment{"AfterTheFirstWriteOfALaterDraw", 2, kPerDraw + 1, -1},
                      Moment{"AfterTheLastWriteOfALaterDraw", 2, 2 * kPerDraw, -1},
                      Moment{"DuringTheFireworks", 1, kPerDraw, 1500, true},
                      Moment{"Idle", 1, kPerDraw, 1000}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

} // namespace
