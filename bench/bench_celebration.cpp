// The cost of one frame of the celebration fireworks over the draw window with a background
// picture: moving the show on, then repainting the parts of the screen the sparks touched (the
// window's background there and the sparks over it), as the window system asks for 60 times a
// second. Two screens: 1920 x 1080, and 3840 x 2160 at a 200 % scale (the same window in
// logical pixels, painted at device pixel ratio 2). At 60 frames a second a frame has 16.7 ms
// (the benchmark's time is a frame's wall time); cpu_share_at_60fps is the share of one core the
// show takes at 60 frames a second: the process's CPU time per frame (Qt blends large pictures
// on helper threads, which count too) x 60.
#include "presentation/ui/celebration_overlay.h"
#include "process_cpu.h"
#include "quiet_services.h"
#include "stage/ui/draw_window.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// A full-HD photograph-like background (a JPEG with gradients and noise-free shapes).
QByteArray backgroundJpeg() {
    QImage image(3840, 2160, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(120, 10, 20));
    sky.setColorAt(1, QColor(250, 180, 60));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 40; ++i)
        painter.fillRect(QRect(i * 97, 1200 + (i % 7) * 40, 80, 900), QColor(90, 20 + i, 30));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void celebrationFrame(benchmark::State& state) {
    const auto style = fireworks::Style(state.range(0));
    const qreal ratio = qreal(state.range(1));
    DrawWindow stage;
    stage.resize(1920, 1080);
    stage.setBackgroundPicture(backgroundJpeg());
    QImage screen(QSize(1920, 1080) * ratio, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(ratio);
    int frames = 0;
    qint64 pixels = 0;
    double cpu = 0;
    auto* overlay = new CelebrationOverlay(&stage, style, 4242);
    overlay->show();
    for (auto _ : state) {
        // A whole show, frame by frame, then a fresh one.
        if (frames == 240) {
            delete overlay;
            overlay = new CelebrationOverlay(&stage, style, 4242 + frames);
            overlay->show();
            frames = 0;
        }
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBefore = processCpuSeconds();
        overlay->advanceFrame(1.0 / 60);
        const QRegion repaint = overlay->lastRepaint();
        stage.render(&screen, repaint.boundingRect().topLeft(), repaint,
                     QWidget::DrawChildren | QWidget::DrawWindowBackground);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
        cpu += processCpuSeconds() - cpuBefore;
        state.SetIterationTime(spent.count());
        for (const QRect& part : repaint)
            pixels += qint64(part.width()) * part.height();
        ++frames;
    }
    state.counters["repaint_share"] = benchmark::Counter(
        double(pixels) / (double(state.iterations()) * 1920 * 1080), benchmark::Counter::kDefaults);
    state.counters["cpu_share_at_60fps"] =
        benchmark::Counter(60.0 * cpu / double(state.iterations()));
    delete overlay;
}
} // namespace

// Arguments: the show's style (1..3) and the device pixel ratio (1: 1920 x 1080, 2: 3840 x 2160
// at 200 %).
BENCHMARK(celebrationFrame)
    ->ArgsProduct({{1, 2, 3}, {1, 2}})
    ->ArgNames({"style", "ratio"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(720);

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
