// The draw cycle as the operator runs it, on a 1,000,000-entry pool with 50 winners per draw
// and the default 30 ms scroll delay, in the real draw window:
// - stop → winners on screen: 50 winners picked from the pool, the crash-recovery record
//   written and synced ahead of them, and the winners painted in the window; and
//   the whole stop handler, which then writes the results file once per winner and waits for
//   the disk once;
// - the rolling rhythm: refreshes per second, the longest gap between two, and the CPU the
//   whole program uses while the entries roll (cpu_ms_per_s: CPU milliseconds per second of
//   rolling; 100 is one whole core).
// The event has a festive background picture and a prize picture, as a real event does.
// Run it under Xvfb (xvfb-run -s "-screen 0 1920x1080x24") to paint through a real X server;
// a 4K projector with the desktop's 200 % scale is -screen 0 3840x2160x24 with
// QT_SCALE_FACTOR=2. Without a display it uses Qt's offscreen platform.
#include "app/ui/app.h"
#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "app/ui/stage_look.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "draw/ui/level_choice_controller.h"
#include "event/recovery_recorder.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text_codec.h"
#include "platform/ui/qt_clock.h"
#include "pool_bench_data.h"
#include "presentation/ui/celebration_controller.h"
#include "process_cpu.h"
#include "quiet_services.h"
#include "settings/ui/prize_panel_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kPoolSize = 1000000;
constexpr int kPerDraw = 50;

// A busy picture like a festive backdrop or a prize photo: a radial glow under rays and dots,
// saved as JPEG.
void writePicture(const QString& path, QSize size, QColor centre, QColor edge) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 1.5);
    glow.setColorAt(0, centre);
    glow.setColorAt(1, edge);
    painter.fillRect(image.rect(), glow);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 400; ++i) {
        const int x = (i * 7919) % size.width();
        const int y = (i * 104729) % size.height();
        painter.setBrush(QColor(255, 215, 120, 60 + i % 150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(x, y), 2 + i % 5, 2 + i % 5);
    }
    painter.end();
    QDir().mkpath(QFileInfo(path).path());
    image.save(path, "JPG", 90);
}

class Event {
  public:
    Event() {
        const QString list = m_dir.path() + QStringLiteral("/抽奖号码库.txt");
        benchdata::writeFile(list, benchdata::participantList(kPoolSize));
        const EventFolder folder(m_dir.path());
        writePicture(folder.path(event_files::background()), {1920, 1080}, QColor(220, 40, 30),
                     QColor(90, 0, 0));
        writePicture(folder.path(event_files::prizePicture(2)), {540, 440}, QColor(90, 170, 230),
                     QColor(20, 60, 120));
        App::prepareApplication(); // the program's fonts and text rendering
        m_program = std::make_unique<DrawProgram>(EventFolder(m_dir.path()), m_services.services());
        PrizeSettings& settings = m_program->prizeSettings();
        settings.setLevelField(2, PrizeSettings::LevelField::Name, codec::cp("一等奖"));
        settings.setLevelField(2, PrizeSettings::LevelField::Quota, "1000000");
        settings.setLevelField(2, PrizeSettings::LevelField::PerDraw, QByteArray::number(kPerDraw));
        settings.setOption(PrizeSettings::Option::AutoStop, "0");
        engine().loadPool(list);
        engine().state().setScrollDelay(30);
        // The crash-recovery record runs, so every stop writes it ahead of the winners.
        m_program->lifecycle().recovery().beginRun();

        DrawWindow& window = m_program->window();
        window.levelSelector()->addLevel(QStringLiteral("一等奖"));
        stage_look::applyInitialLook(window, m_program->config(), m_program->folder());
        window.resize(1920, 1080);
        window.show();
        window.levelSelector()->setEditText(QStringLiteral("一等奖"));
        m_program->drawCycle().levelChoice().onLevelSelected(); // as the operator's choice
        runFor(200);
    }

    DrawEngine& engine() { return m_program->engine(); }
    DrawCycle& cycle() { return m_program->drawCycle(); }
    DrawWindow& window() { return m_program->window(); }
    void setEffects(bool on) {
        m_program->prizeSettings().setFlag(PrizeSettings::Flag::DisableEffects, !on);
    }

    static void runFor(int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

  private:
    QTemporaryDir m_dir;
    QuietServices m_services;
    std::unique_ptr<DrawProgram> m_program;
};

// Made at the first benchmark, ended before the application.
std::unique_ptr<Event> g_event;
Event& event() {
    if (!g_event)
        g_event = std::make_unique<Event>();
    return *g_event;
}

// Stop pressed → the 50 winners painted (the benchmark's time), and the whole stop handler
// with the results file written once per winner and put on the disk (whole_stop_ms).
void BM_StopToWinnersOnScreen(benchmark::State& state) {
    Event& e = event();
    e.setEffects(state.range(0) != 0);
    QElapsedTimer timer;
    qint64 shownNs = 0;
    QObject::connect(&e.cycle(), &DrawCycle::winnersShown, &e.cycle(),
                     [&] { shownNs = timer.nsecsElapsed(); });
    double wholeStopMs = 0;
    double worstWholeStopMs = 0;
    for (auto _ : state) {
        e.cycle().start();
        Event::runFor(100); // a few refreshes, as a real draw rolls
        shownNs = 0;
        timer.start();
        e.cycle().stop();
        const double whole = double(timer.nsecsElapsed()) / 1e6;
        wholeStopMs += whole;
        worstWholeStopMs = std::max(worstWholeStopMs, whole);
        if (shownNs == 0)
            state.SkipWithError("no winners shown");
        state.SetIterationTime(double(shownNs) / 1e9);
    }
    QObject::disconnect(&e.cycle(), &DrawCycle::winnersShown, &e.cycle(), nullptr);
    state.counters["whole_stop_ms"] = wholeStopMs / double(state.iterations());
    state.counters["worst_whole_stop_ms"] = worstWholeStopMs;
    state.counters["pool_left"] = double(e.engine().pool().count());
    Event::runFor(50);
}
BENCHMARK(BM_StopToWinnersOnScreen)
    ->ArgName("fireworks")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Three seconds of rolling: the refresh rhythm and the CPU of the whole program.
void BM_Rolling(benchmark::State& state) {
    Event& e = event();
    e.setEffects(false);
    e.engine().state().setScrollDelay(int(state.range(0)));
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worstGapNs = 0;
    qint64 refreshes = 0;
    QObject::connect(&e.cycle(), &DrawCycle::refreshed, &e.cycle(), [&] {
        const qint64 now = clock.nsecsElapsed();
        if (refreshes > 0)
            worstGapNs = std::max(worstGapNs, now - last);
        last = now;
        ++refreshes;
    });
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        clock.start();
        refreshes = 0;
        const double cpuBefore = processCpuSeconds();
        e.cycle().start();
        Event::runFor(3000);
        cpu += processCpuSeconds() - cpuBefore;
        wall += double(clock.nsecsElapsed()) / 1e9;
        e.cycle().stop();
        Event::runFor(50);
    }
    QObject::disconnect(&e.cycle(), &DrawCycle::refreshed, &e.cycle(), nullptr);
    state.counters["refreshes_per_s"] = double(refreshes) / (wall / double(state.iterations()));
    state.counters["worst_gap_ms"] = double(worstGapNs) / 1e6;
    state.counters["cpu_share"] = cpu / wall;
    state.counters["cpu_ms_per_s"] = 1000 * cpu / wall;
    e.engine().state().setScrollDelay(30);
}
BENCHMARK(BM_Rolling)
    ->ArgName("scroll_delay")
    ->Arg(30)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv, [] { g_event.reset(); });
}
