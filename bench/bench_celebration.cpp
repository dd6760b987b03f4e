// The cost of one frame of the celebration fireworks on a 1920 x 1080 draw window: moving the
// show on and painting the sparks into the parts of the screen they touch. At 60 frames a
// second a frame has 16.7 ms; the show should take a small part of that.
#include "presentation/ui/celebration_overlay.h"
#include "quiet_services.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {
void celebrationFrame(benchmark::State& state) {
    const auto style = fireworks::Style(state.range(0));
    QWidget stage;
    stage.resize(1920, 1080);
    QImage screen(stage.size(), QImage::Format_ARGB32_Premultiplied);
    int frames = 0;
    qint64 pixels = 0;
    auto* overlay = new CelebrationOverlay(&stage, style, 4242);
    for (auto _ : state) {
        // A whole show, frame by frame, then a fresh one.
        if (frames == 240) {
            delete overlay;
            overlay = new CelebrationOverlay(&stage, style, 4242 + frames);
            frames = 0;
        }
        overlay->advanceFrame(1.0 / 60);
        const QRegion repaint = overlay->lastRepaint();
        overlay->render(&screen, repaint.boundingRect().topLeft(), repaint, QWidget::RenderFlags());
        pixels += qint64(repaint.boundingRect().width()) * repaint.boundingRect().height();
        ++frames;
    }
    state.counters["repaint_box_share"] = benchmark::Counter(
        double(pixels) / (double(state.iterations()) * 1920 * 1080), benchmark::Counter::kDefaults);
    delete overlay;
}
} // namespace

BENCHMARK(celebrationFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(720);

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
