// The cost of the console's live preview of the show, in the real program on a 1920 x 1080
// show with a festive background: three seconds of rolling (30 ms scroll delay, 10 winners
// per draw) with the console shown and with it hidden, as CPU milliseconds of the whole
// program per second of rolling (cpu_ms_per_s; 1000 is one whole core). The difference of the
// two is what the preview costs; the goal is at most 50 (5 % of one core). BM_PreviewRender is
// one render of the show into the preview (the preview renders at most five times a second).
// Run it under Xvfb (xvfb-run -s "-screen 0 1920x1080x24") to paint through a real X server;
// without a display it uses Qt's offscreen platform.
#include "app/ui/app.h"
#include "app/ui/draw_program.h"
#include "app/ui/stage_look.h"
#include "console/ui/console_controller.h"
#include "console/ui/console_window.h"
#include "console/ui/show_preview.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "draw/ui/level_choice_controller.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "pool_bench_data.h"
#include "process_cpu.h"
#include "quiet_services.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void writeBackground(const QString& path) {
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(150, 10, 20));
    sky.setColorAt(1, QColor(250, 170, 60));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i)
        painter.fillRect(QRect(i * 31, 700 + (i % 9) * 30, 24, 380), QColor(90, 20 + i, 30));
    painter.end();
    image.save(path, "JPG", 90);
}

class Event {
  public:
    Event() {
        const QString list = m_dir.path() + QStringLiteral("/抽奖号码库.txt");
        benchdata::writeFile(list, benchdata::participantList(10000));
        const EventFolder folder(m_dir.path());
        writeBackground(folder.path(event_files::background()));
        App::prepareApplication();
        m_program = std::make_unique<DrawProgram>(folder, m_services.services());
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
        stage_look::applyInitialLook(window, m_program->config(), m_program->folder());
        window.resize(1920, 1080);
        window.show();
        window.levelSelector()->setEditText(QStringLiteral("一等奖"));
        m_program->drawCycle().levelChoice().onLevelSelected();
        runFor(200);
    }

    DrawProgram& program() { return *m_program; }

  private:
    QTemporaryDir m_dir;
    QuietServices m_services;
    std::unique_ptr<DrawProgram> m_program;
};

std::unique_ptr<Event> g_event;
Event& event() {
    if (!g_event)
        g_event = std::make_unique<Event>();
    return *g_event;
}

// Three seconds of rolling with the console hidden (0) or shown (1).
void BM_RollingWithConsole(benchmark::State& state) {
    DrawProgram& program = event().program();
    program.console().setOpen(state.range(0) != 0);
    runFor(300);
    ShowPreview* preview = program.console().window().preview();
    double cpu = 0;
    double wall = 0;
    int renders = 0;
    for (auto _ : state) {
        const int rendersBefore = preview->renderCount();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = processCpuSeconds();
        program.drawCycle().start();
        runFor(3000);
        program.drawCycle().stop();
        cpu += processCpuSeconds() - cpuBefore;
        wall += double(clock.nsecsElapsed()) / 1e9;
        renders += preview->renderCount() - rendersBefore;
        runFor(100);
    }
    state.counters["cpu_ms_per_s"] = 1000.0 * cpu / wall;
    state.counters["preview_renders_per_s"] = double(renders) / wall;
    program.console().setOpen(false);
}
BENCHMARK(BM_RollingWithConsole)
    ->ArgName("console")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// One render of the 1080p show into the preview, at the size the console gives it.
void BM_PreviewRender(benchmark::State& state) {
    DrawProgram& program = event().program();
    program.console().setOpen(true);
    runFor(300);
    ShowPreview* preview = program.console().window().preview();
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        preview->renderNow();
        cpu += processCpuSeconds() - cpuBefore;
    }
    state.counters["preview_width"] = preview->picture().width();
    state.counters["cpu_share_at_5_per_s"] = 5.0 * cpu / double(state.iterations()); // of one core
    program.console().setOpen(false);
}
BENCHMARK(BM_PreviewRender)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv, [] { g_event.reset(); });
}
