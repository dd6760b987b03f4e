// The network service in the real program on a 10,000-entry event (30 ms scroll delay, 10
// winners per draw, no fireworks):
// BM_CommandToRolling: a phone's POST /api/toggle over the loopback until the show rolls (the
//   answer comes once the draw has started), in milliseconds.
// BM_RollingWithLiveClients: three seconds of rolling with 0 or 50 live pages connected
//   (GET /api/events, each a curl process of its own, so that only the program's side is
//   measured), as CPU milliseconds of the whole program per second of rolling (1000 is one
//   core). The difference is what the live pages cost; the goal is at most 20 (2 % of a core).
#include "app/ui/app.h"
#include "app/ui/draw_program.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "draw/ui/level_choice_controller.h"
#include "platform/text_codec.h"
#include "pool_bench_data.h"
#include "process_cpu.h"
#include "quiet_services.h"
#include "remote/ui/remote_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Spins a nested event loop for the given time so that timers, sockets and the program's signals
// keep being served. A plain sleep would freeze the program that is being measured.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Builds one whole program in a temporary event folder. It writes a 10,000-line list, gives level
// 2 a quota of 10000 with 10 per draw, turns autostop and effects off, loads the pool, shows the
// window, selects the level and switches the remote service on. It then waits 200 ms, so the
// window and server are up before anything is timed.
class Event {
  public:
    Event() {
        // The list is written under the participant-list name before DrawProgram is built on the
        // folder, and loadPool reads it back from the same path.
        const QString list = m_dir.path() + QStringLiteral("/抽奖号码库.txt");
        benchdata::writeFile(list, benchdata::participantList(10000));
        App::prepareApplication();
        m_program = std::make_unique<DrawProgram>(EventFolder(m_dir.path()), m_services.services());
        PrizeSettings& settings = m_program->prizeSettings();
        settings.setLevelField(2, PrizeSettings::LevelField::Name, codec::cp("一等奖"));
        settings.setLevelField(2, PrizeSettings::LevelField::Quota, "10000");
        settings.setLevelField(2, PrizeSettings::LevelField::PerDraw, "10");
        settings.setOption(PrizeSettings::Option::AutoStop, "0");
        settings.setFlag(PrizeSettings::Flag::DisableEffects, true);
        m_program->engine().loadPool(list);
        m_program->engine().state().setScrollDelay(30);
        DrawWindow& window = m_program->window();
        window.levelSelector()->addLevel(QStringLiteral("一等奖"));
        window.resize(1280, 720);
        window.show();
        window.levelSelector()->setEditText(QStringLiteral("一等奖"));
        // The handler is called directly after the edit text is set, so the draw cycle has its
        // level before the first toggle arrives.
        m_program->drawCycle().levelChoice().onLevelSelected();
        m_program->remote().switchOn(remote_option::Request{0, false});
        runFor(200);
    }

    DrawProgram& program() { return *m_program; }
    quint16 port() { return m_program->remote().server().port(); }
    QByteArray token(const QString& url) {
        return url.mid(url.indexOf(QLatin1Char('#')) + 1).toLatin1();
    }

  private:
    // m_dir and m_services are declared before m_program, so they are built before the program and
    // destroyed after it.
    QTemporaryDir m_dir;
    QuietServices m_services;
    std::unique_ptr<DrawProgram> m_program;
};

// Built on first use and shared by both benchmarks. main resets it while the QApplication still
// exists.
std::unique_ptr<Event> g_event;
Event& event() {
    if (!g_event)
        g_event = std::make_unique<Event>();
    return *g_event;
}

void BM_CommandToRolling(benchmark::State& state) {
    Event& e = event();
    DrawCycle& cycle = e.program().drawCycle();
    // The raw HTTP text of the request: Content-Length 2 matches the "{}" body, and the bearer
    // token comes from the remote link.
    const QByteArray request = "POST /api/toggle HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               "Authorization: Bearer " +
                               e.token(e.program().remote().links().remote) +
                               "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, e.port());
    socket.waitForConnected(2000);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        socket.write(request);
        QEventLoop loop;
        // The handler is connected after the write. This still works because the server only reads
        // the request once loop.exec runs the event loop.
        const auto rolling =
            QObject::connect(&cycle, &DrawCycle::stateChanged, &loop, [&](DrawCycle::State s) {
                if (s == DrawCycle::State::Rolling)
                    loop.quit();
            });
        loop.exec();
        QObject::disconnect(rolling);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // SetIterationTime takes seconds, so the time from write to Rolling is divided by 1000.
        // The "ms" counter is the mean over the 50 iterations.
        state.SetIterationTime(ms / 1000);
        total += ms;
        // After the draw starts, 20 ms lets the HTTP answer arrive and readAll drains it. stop
        // ends the draw, and another 20 ms lets it settle before the next toggle.
        runFor(20);
        socket.readAll();
        cycle.stop();
        runFor(20);
    }
    state.counters["ms"] = total / double(state.iterations());
}
BENCHMARK(BM_CommandToRolling)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_RollingWithLiveClients(benchmark::State& state) {
    Event& e = event();
    DrawCycle& cycle = e.program().drawCycle();
    const QString url = QStringLiteral("http://127.0.0.1:%1/api/events").arg(e.port());
    const QByteArray view = e.token(e.program().remote().links().live);
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int i = 0; i < state.range(0); ++i) {
        clients.push_back(std::make_unique<QProcess>());
        // curl -sN runs silent and unbuffered, with its output discarded. Each page is a process
        // of its own, so its CPU never shows up in this process's getrusage.
        clients.back()->start(QStringLiteral("curl"),
                              {QStringLiteral("-sN"), QStringLiteral("-o"),
                               QStringLiteral("/dev/null"), QStringLiteral("-H"),
                               QStringLiteral("Authorization: Bearer ") + QString::fromLatin1(view),
                               url});
    }
    QElapsedTimer wait;
    wait.start();
    // Waits up to 10 s for the server to count every page, then 500 ms more, so connection setup
    // falls outside the measured CPU.
    while (e.program().remote().server().liveClientCount() < state.range(0) &&
           wait.elapsed() < 10000)
        runFor(50);
    runFor(500);
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = processCpuSeconds();
        cycle.start();
        runFor(3000);
        cycle.stop();
        runFor(200); // the winners go out to every page
        cpu += processCpuSeconds() - cpuBefore;
        wall += double(clock.nsecsElapsed()) / 1e9;
    }
    // Wall time includes the 200 ms broadcast. For example, 0.06 s of CPU over 3.2 s of wall time
    // gives 18.75.
    state.counters["cpu_ms_per_s"] = 1000.0 * cpu / wall;
    // Reports the count at the end, which shows whether every curl process actually connected.
    state.counters["live_pages"] = e.program().remote().server().liveClientCount();
    for (auto& client : clients) {
        client->kill();
        client->waitForFinished(2000);
    }
    // The pause after killing the clients lets the server drop their connections before the next
    // argument runs.
    runFor(200);
}
BENCHMARK(BM_RollingWithLiveClients)
    ->ArgName("pages")
    ->Arg(0)
    ->Arg(50)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // atExit destroys the program before the QApplication inside runGuiBenchmarks goes away.
    return runGuiBenchmarks(argc, argv, [] { g_event.reset(); });
}
