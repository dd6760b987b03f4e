// Pool benchmarks at a million entries: loading against `wc -l` on the same file, the memory a
// loaded pool holds, picking and removing 50 winners, and one rolling refresh.

#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "platform/files.h"
#include "platform/ui/qt_clock.h"
#include "pool_bench_data.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kLines = 1000000;

// One list file for the whole run.
struct ListFile {
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
    ListFile() {
        path = dir.path() + QStringLiteral("/抽奖号码库.txt");
        const QByteArray list = benchdata::participantList(kLines);
        bytes = list.size();
        if (!benchdata::writeFile(path, list))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
};

ListFile& listFile() {
    static ListFile file;
    return file;
}

long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Runs `wc -l path` with its output discarded; returns the wall time in seconds.
double timeWcL(const QString& path) {
    const QByteArray file = path.toLocal8Bit();
    char wc[] = "wc";
    char dashL[] = "-l";
    char* argv[] = {wc, dashL, const_cast<char*>(file.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(end - start).count();
}

// Loads the list the way the draw window does: read the file, then chunks of lines.
double timeLoad(DrawEngine& engine, const QString& path) {
    const auto start = std::chrono::steady_clock::now();
    engine.beginPoolLoad(path);
    while (!engine.continuePoolLoad(50000)) {
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

// Memory first, while the heap is still fresh: the resident-size growth of a loaded pool.
void BM_PoolMemory(benchmark::State& state) {
    ListFile& list = listFile();
    for (auto _ : state) {
        PrizeSettings settings;
        QtClock clock;
        QTemporaryDir folder;
        const long before = residentBytes();
        DrawEngine engine(settings, EventFolder(folder.path()), clock);
        timeLoad(engine, list.path);
        const long after = residentBytes();
        state.counters["entries"] = engine.pool().count();
        state.counters["rss_delta_MB"] = double(after - before) / (1024.0 * 1024.0);
        state.counters["file_MB"] = double(list.bytes) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_PoolMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The load and `wc -l` on the same file, alternating, so both see the same page cache.
void BM_LoadVersusWcL(benchmark::State& state) {
    ListFile& list = listFile();
    PrizeSettings settings;
    QtClock clock;
    QTemporaryDir folder;
    DrawEngine engine(settings, EventFolder(folder.path()), clock);
    double loadTotal = 0, wcTotal = 0;
    timeWcL(list.path); // warm the page cache
    for (auto _ : state) {
        loadTotal += timeLoad(engine, list.path);
        wcTotal += timeWcL(list.path);
    }
    const double n = double(state.iterations());
    state.counters["load_ms"] = loadTotal / n * 1000.0;
    state.counters["wc_l_ms"] = wcTotal / n * 1000.0;
    state.counters["ratio"] = loadTotal / wcTotal;
    state.counters["entries"] = engine.pool().count();
}
BENCHMARK(BM_LoadVersusWcL)->Iterations(10)->Unit(benchmark::kMillisecond);

// The same list saved as UTF-8: validated and converted to the code page before the lines.
void BM_LoadUtf8List(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/utf8.txt");
    benchdata::writeFile(path, codec::toUnicode(files::readFileBytes(listFile().path)).toUtf8());
    PrizeSettings settings;
    QtClock clock;
    DrawEngine engine(settings, EventFolder(folder.path()), clock);
    for (auto _ : state)
        timeLoad(engine, path);
    state.counters["entries"] = engine.pool().count();
}
BENCHMARK(BM_LoadUtf8List)->Iterations(5)->Unit(benchmark::kMillisecond);

// A loaded engine shared by the draw benchmarks.
struct LoadedEngine {
    PrizeSettings settings;
    QtClock clock;
    QTemporaryDir folder;
    DrawEngine engine{settings, EventFolder(folder.path()), clock};
    LoadedEngine() {
        engine.loadPool(listFile().path);
        settings.setLevelField(2, PrizeSettings::LevelField::Quota, "100000000");
        settings.setLevelField(2, PrizeSettings::LevelField::PerDraw, "50");
        engine.selectLevel(settings.name(2));
    }
};

// Fifty winners picked and removed from a million, with designated places and masking off;
// the results buffer grows but the file is not written (that cost is the disk's).
void BM_Pick50Winners(benchmark::State& state) {
    LoadedEngine loaded;
    DrawEngine& engine = loaded.engine;
    const QByteArray level = loaded.settings.name(2);
    WinnerSelection selection(engine.pool(), engine.random(), engine.state(), engine.levels(),
                              loaded.settings);
    auto record = [&](const PickedWinner& w) { engine.results().appendResult(w.entry, level); };
    for (auto _ : state) {
        const PickOutcome outcome = selection.pick(level, 50, {}, record);
        benchmark::DoNotOptimize(outcome.winners.size());
    }
    state.counters["pool_left"] = engine.pool().count();
}
BENCHMARK(BM_Pick50Winners)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The same with the results file rewritten after every winner, as a real draw does.
void BM_Pick50WinnersWithFileWrites(benchmark::State& state) {
    LoadedEngine loaded;
    const QByteArray level = loaded.settings.name(2);
    for (auto _ : state) {
        if (!loaded.engine.startChecks(level).ok())
            state.SkipWithError("start refused");
        const PickOutcome outcome = loaded.engine.pickWinners(level);
        if (outcome.resultsWriteError)
            state.SkipWithError("results file not written");
    }
}
BENCHMARK(BM_Pick50WinnersWithFileWrites)->Iterations(5)->Unit(benchmark::kMillisecond);

// One rolling refresh (reseed and build the text) at a million entries.
void BM_RollingText(benchmark::State& state) {
    static LoadedEngine loaded;
    const int n = int(state.range(0));
    for (auto _ : state) {
        const QByteArray text = loaded.engine.rollingText(n, false);
        benchmark::DoNotOptimize(text.constData());
    }
}
BENCHMARK(BM_RollingText)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
