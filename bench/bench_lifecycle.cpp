// Start-up and exit with a million participants: the whole start-up sequence to an idle,
// exposed draw window; the progress save at exit; and the crash-recovery record (once per run,
// and after every draw), measured on the GUI thread and with the background write.
#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "app/ui/progress_saver.h"
#include "draw/draw_engine.h"
#include "event/progress_file.h"
#include "event/recovery_recorder.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text_codec.h"
#include "pool_bench_data.h"
#include "quiet_services.h"
#include "stage/ui/draw_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kEntries = 1000000;

// An event folder with a million-line list and the demo's eight levels.
class Event {
  public:
    Event() {
        benchdata::writeFile(m_dir.path() + "/抽奖号码库.txt",
                             benchdata::participantList(kEntries));
        QString config = "[zbt]\r\nzbt=星河科技2027新春年会\r\nfbt=幸运大抽奖\r\n";
        const char* names[] = {"特等奖", "一等奖", "二等奖", "三等奖",
                               "四等奖", "五等奖", "六等奖", "七等奖"};
        const char* keys[] = {"特等奖", "一等奖", "二等奖", "三等奖",
                              "四等奖", "五等奖", "六等奖", "七等奖"};
        for (int i = 0; i < 8; ++i) {
            config += QString::fromUtf8(keys[i]) + "=" + QString::fromUtf8(names[i]) + "\r\n";
            config += QString::fromUtf8(keys[i]) + "人数=100\r\n";
            config += QString::fromUtf8(keys[i]) + "一次抽取人数=50\r\n";
        }
        benchdata::writeFile(m_dir.path() + "/peizhi.a", codec::fromUnicode(config));
    }
    EventFolder folder() const { return EventFolder(m_dir.path()); }
    std::unique_ptr<DrawProgram> program() {
        return std::make_unique<DrawProgram>(folder(), m_services.services());
    }

  private:
    QTemporaryDir m_dir;
    QuietServices m_services;
};

Event& event() {
    static Event shared;
    return shared;
}

void waitUntilExposed(QWidget& window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// From nothing to the idle, painted draw window: the program is built, the start-up sequence
// runs (configuration, the million-line load behind the please-wait window, layout) and the
// window is shown as the program shows it.
void BM_StartupToIdleWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto program = event().program();
        program->lifecycle().start();
        program->window().show();
        waitUntilExposed(program->window());
        state.PauseTiming();
        program.reset(); // finishes this run's background writes
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToIdleWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

// A started program with a few draws behind it.
std::unique_ptr<DrawProgram> startedAfterDraws(int draws) {
    auto program = event().program();
    program->lifecycle().start();
    DrawEngine& engine = program->engine();
    const QByteArray level = codec::cp("七等奖");
    for (int i = 0; i < draws; ++i) {
        engine.selectLevel(level);
        engine.startChecks(level);
        engine.pickWinners(level);
    }
    program->lifecycle().recovery().waitForWrites();
    return program;
}

// The progress save at exit: please-wait window, counts, 进度.txt (17 MB) and the message.
void BM_ProgressSave(benchmark::State& state) {
    auto program = startedAfterDraws(2);
    for (auto _ : state)
        progress_saver::save(program->folder(), program->config(), program->engine(),
                             program->services().dialogs, program->windowOwner().owner());
}
BENCHMARK(BM_ProgressSave)->Iterations(5)->Unit(benchmark::kMillisecond);

// The record written ahead of a draw's winners, on the GUI thread and synced to the disk
// before the winners are painted: a copy of the counts, the removed entries and the results.
void BM_RecordAheadOfDraw(benchmark::State& state) {
    auto program = startedAfterDraws(2);
    RecoveryRecorder& recovery = program->lifecycle().recovery();
    for (auto _ : state)
        recovery.recordAhead();
}
BENCHMARK(BM_RecordAheadOfDraw)->Iterations(50)->Unit(benchmark::kMillisecond);

// Once per run, at the end of start-up: the pool handed over (GUI thread) ...
void BM_RecordPoolOnce(benchmark::State& state) {
    auto program = startedAfterDraws(0);
    RecoveryRecorder& recovery = program->lifecycle().recovery();
    for (auto _ : state) {
        recovery.beginRun();
        state.PauseTiming();
        recovery.waitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordPoolOnce)->Iterations(5)->Unit(benchmark::kMillisecond);

// ... and until the 17 MB are on disk (background).
void BM_RecordPoolOnceOnDisk(benchmark::State& state) {
    auto program = startedAfterDraws(0);
    RecoveryRecorder& recovery = program->lifecycle().recovery();
    for (auto _ : state) {
        recovery.beginRun();
        recovery.waitForWrites();
    }
}
BENCHMARK(BM_RecordPoolOnceOnDisk)->Iterations(5)->Unit(benchmark::kMillisecond);

// Reading the record back and restoring the million-entry pool from it (start-up, Yes).
void BM_RestoreFromRecord(benchmark::State& state) {
    auto program = startedAfterDraws(2);
    RecoveryRecorder& recovery = program->lifecycle().recovery();
    recovery.recordAhead();
    recovery.waitForWrites();
    const PoolFilter filter = PoolFilter::fromSettings(program->prizeSettings());
    for (auto _ : state) {
        const RecoveryRecorder::Found found = recovery.findRecord();
        QString error;
        recovery.restore(found, filter, &error);
        state.PauseTiming();
        recovery.waitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreFromRecord)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
