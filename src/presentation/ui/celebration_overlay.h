#pragma once

#include "presentation/firework_show.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QVector>
#include <QWidget>
#include <functional>
#include <vector>

class QTimer;

// The fireworks over the draw window: a child widget covering the whole stage that paints only
// the sparks, and lets every mouse click through to the window below (a new draw can start while
// it plays). It never paints over the rectangles of the winners' text, so no spark ever
// crosses a name. It animates at about 60 frames a second, repainting only the parts of the
// screen the sparks touch, and closes itself when its time is up.
class CelebrationOverlay : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kDefaultDurationMs = 4000;
    static constexpr int kFrameIntervalMs = 16;

    // The overlay deletes itself once closed.
    CelebrationOverlay(QWidget* stage, fireworks::Style style, quint32 seed,
                       int durationMs = kDefaultDurationMs);

    // The parts of the stage (in its coordinates) that sparks leave alone: where the winners'
    // text stands. Asked at the start and at every frame, as the text may change meanwhile.
    using KeepClear = std::function<QRegion()>;
    void setKeepClear(KeepClear keepClear);
    // The region the sparks may paint in: the stage minus what must stay clear.
    QRegion sparkArea() const;

    // Covers the stage, comes to the front and starts the show and its time limit.
    void start();

    // One animation frame: moves the show on and repaints where sparks were and are. The frame
    // timer calls it; benchmarks call it directly.
    void advanceFrame(double seconds);
    // Where the last frame repainted.
    QRegion lastRepaint() const { return m_lastRepaint; }

    fireworks::Style style() const { return m_show.style(); }
    const fireworks::FireworkShow& fireworkShow() const { return m_show; }
    int framesPainted() const { return m_framesPainted; }

  signals:
    // Once, when the overlay closes: time up or closed early.
    void finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void tick();
    void updateKeepClear();
    QRegion sparkRegion() const;
    // A round glow; a trail's is only the bright inside of one (see glow()).
    enum class GlowKind { Whole, TrailCore };
    const QPixmap& glow(quint32 colour, int diameter, GlowKind kind);
    void matchSpritesTo(QPainter& painter);
    // A glow of this frame, placed: drawn later, rectangle by rectangle of the repaint.
    struct PlacedGlow {
        QRect rect;
        quint32 colour = 0;
        float opacity = 0;
        GlowKind kind = GlowKind::Whole;
    };
    void placeGlow(quint32 colour, float x, float y, float diameter, float opacity,
                   GlowKind kind = GlowKind::Whole);
    void placeSparks();
    void drawGlowsIn(QPainter& painter, const QRect& part);

    fireworks::FireworkShow m_show;
    int m_durationMs;
    QTimer* m_frameTimer = nullptr;
    QTimer* m_endTimer = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastFrameMs = 0;
    QRegion m_lastRegion;
    QRegion m_lastRepaint;
    int m_framesPainted = 0;
    bool m_finished = false;
    QHash<quint64, QPixmap> m_glows; // by colour and diameter, at m_spriteRatio
    qreal m_spriteRatio = 1.0;
    QRect m_paintBounds;
    std::vector<PlacedGlow> m_placed;            // in the order they are drawn
    std::vector<std::vector<int>> m_placedByRow; // indexes into m_placed, per row of tiles
    KeepClear m_keepClear;
    QRegion m_clear;
    QVector<QRect> m_clearRects; // m_clear's rectangles, for the soft edge around them
};
