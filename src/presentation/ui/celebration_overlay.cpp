#include "presentation/ui/celebration_overlay.h"

#include "presentation/soft_edge.h"

#include <QCloseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QRadialGradient>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kTile = 32;         // repaint granularity in pixels
constexpr qreal kTrailCore = 0.7; // of a whole glow's diameter
constexpr float kTau = 6.28318530718f;

QColor rgb(quint32 colour, int alpha) {
    return QColor(int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF), int(colour & 0xFF), alpha);
}
} // namespace

CelebrationOverlay::CelebrationOverlay(QWidget* stage, fireworks::Style style, quint32 seed,
                                       int durationMs)
    : QWidget(stage), m_show(style, stage ? stage->width() : 1, stage ? stage->height() : 1, seed,
                             durationMs / 1000.0),
      m_durationMs(durationMs) {
    setObjectName(QStringLiteral("烟花特效"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    hide();
    if (stage) {
        setGeometry(stage->rect());
        stage->installEventFilter(this);
    }
    m_frameTimer = new QTimer(this);
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    m_frameTimer->setInterval(kFrameIntervalMs);
    connect(m_frameTimer, &QTimer::timeout, this, &CelebrationOverlay::tick);
    m_endTimer = new QTimer(this);
    m_endTimer->setSingleShot(true);
    m_endTimer->setInterval(durationMs);
    connect(m_endTimer, &QTimer::timeout, this, &QWidget::close);
}

void CelebrationOverlay::setKeepClear(KeepClear keepClear) {
    m_keepClear = std::move(keepClear);
    updateKeepClear();
}

QRegion CelebrationOverlay::sparkArea() const {
    return QRegion(rect()).subtracted(m_clear);
}

// The winners' text as it stands now: the overlay never paints there, so the window below shows
// untouched, and no repaint of the overlay reaches it (its painting is clipped there).
void CelebrationOverlay::updateKeepClear() {
    m_clear = m_keepClear ? m_keepClear() : QRegion();
    m_clearRects = QVector<QRect>(m_clear.begin(), m_clear.end());
}

void CelebrationOverlay::start() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    updateKeepClear();
    raise();
    show();
    m_clock.start();
    m_lastFrameMs = 0;
    m_frameTimer->start();
    m_endTimer->start();
    update();
}

bool CelebrationOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        m_show.resize(width(), height());
        updateKeepClear();
    }
    return QWidget::eventFilter(watched, event);
}

void CelebrationOverlay::closeEvent(QCloseEvent* event) {
    m_frameTimer->stop();
    m_endTimer->stop();
    event->accept();
    if (!m_finished) {
        m_finished = true;
        emit finished();
    }
}

void CelebrationOverlay::tick() {
    const qint64 now = m_clock.elapsed();
    advanceFrame((now - m_lastFrameMs) / 1000.0);
    m_lastFrameMs = now;
}

void CelebrationOverlay::advanceFrame(double seconds) {
    m_show.advance(seconds);
    updateKeepClear();
    // Repaint where the sparks were (to erase them) and where they are now; never where the
    // winners' text stands, which the overlay leaves to the window below.
    const QRegion region = sparkRegion().subtracted(m_clear);
    m_lastRepaint = region.united(m_lastRegion);
    update(m_lastRepaint);
    m_lastRegion = region;
}

// The tiles that the sparks and their trails touch. Repainting the whole screen 60 times a
// second would repaint the window below as often; tiles keep that to where sparks are.
QRegion CelebrationOverlay::sparkRegion() const {
    const int columns = width() / kTile + 1;
    const int rows = height() / kTile + 1;
    std::vector<char> touched(size_t(columns * rows), 0);
    auto mark = [&](float left, float top, float right, float bottom) {
        const int c0 = std::clamp(int(left) / kTile, 0, columns - 1);
        const int c1 = std::clamp(int(right) / kTile, 0, columns - 1);
        const int r0 = std::clamp(int(top) / kTile, 0, rows - 1);
        const int r1 = std::clamp(int(bottom) / kTile, 0, rows - 1);
        if (right < 0 || bottom < 0 || left > width() || top > height())
            return;
        for (int r = r0; r <= r1; ++r)
            std::fill_n(touched.begin() + r * columns + c0, c1 - c0 + 1, 1);
    };
    for (const fireworks::Spark& s : m_show.sparks()) {
        float left = s.x, right = s.x, top = s.y, bottom = s.y;
        for (int i = 0; i < s.trailCount; ++i) {
            left = std::min(left, s.trailX(i));
            right = std::max(right, s.trailX(i));
            top = std::min(top, s.trailY(i));
            bottom = std::max(bottom, s.trailY(i));
        }
        const float pad = s.size * 0.6f + 2;
        mark(left - pad, top - pad, right + pad, bottom + pad);
    }
    QRegion region;
    for (int r = 0; r < rows; ++r) {
        int c = 0;
        while (c < columns) {
            if (!touched[size_t(r * columns + c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && touched[size_t(r * columns + c)])
                ++c;
            region += QRect(start * kTile, r * kTile, (c - start) * kTile, kTile);
        }
    }
    return region;
}

// A round glow with a white-hot core, made once per colour and size: drawing a ready sprite at
// a whole-pixel position is the cheapest thing the raster painter does. A trail's glow is the
// inner seven tenths of a whole one: its faint rim (at most a tenth of its strength, and trails
// burn at half strength) would double the pixels blended for the many glows of the trails.
const QPixmap& CelebrationOverlay::glow(quint32 colour, int diameter, GlowKind kind) {
    const quint64 key =
        (quint64(colour) << 17) | (quint64(kind == GlowKind::TrailCore) << 16) | quint64(diameter);
    auto found = m_glows.find(key);
    if (found != m_glows.end())
        return *found;
    // Made in device pixels: on a high-density screen the glow is as fine as the screen.
    const int pixels = qMax(1, qRound(diameter * m_spriteRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const qreal r = pixels / 2.0;
    QRadialGradient gradient(r, r, r);
    const qreal scale = kind == GlowKind::TrailCore ? 1 / kTrailCore : 1.0;
    gradient.setColorAt(0.0, QColor(255, 255, 255, 255));
    gradient.setColorAt(0.16 * scale, rgb(colour, 255));
    gradient.setColorAt(0.4 * scale, rgb(colour, 120));
    if (kind == GlowKind::Whole)
        gradient.setColorAt(0.7, rgb(colour, 28));
    gradient.setColorAt(1.0, rgb(colour, 0));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QPixmap sprite = QPixmap::fromImage(image);
    sprite.setDevicePixelRatio(m_spriteRatio);
    return *m_glows.insert(key, sprite);
}

void CelebrationOverlay::placeGlow(quint32 colour, float x, float y, float diameter, float opacity,
                                   GlowKind kind) {
    if (kind == GlowKind::TrailCore)
        diameter *= float(kTrailCore);
    // Near the names the sparks fade out over a soft band rather than stop at a hard edge.
    if (!m_clearRects.isEmpty())
        opacity *= soft_edge::strength(m_clearRects, x, y);
    if (opacity <= 0.05f || diameter < 1.5f)
        return;
    // Large glows come in steps of 8 pixels, so a shrinking flash needs few sprites.
    int size = int(diameter + 0.5f);
    if (size > 48)
        size = size / 8 * 8;
    const QRect rect(int(x) - size / 2, int(y) - size / 2, size, size);
    if (!m_paintBounds.intersects(rect))
        return;
    const int index = int(m_placed.size());
    m_placed.push_back({rect, colour, std::min(1.0f, opacity), kind});
    const int lastRow = int(m_placedByRow.size()) - 1;
    const int firstTouched = std::clamp(rect.top() / kTile, 0, lastRow);
    const int lastTouched = std::clamp(rect.bottom() / kTile, 0, lastRow);
    for (int row = firstTouched; row <= lastTouched; ++row)
        m_placedByRow[size_t(row)].push_back(index);
}

// Every glow of the frame, in the order they are drawn: the sparks' trails, then their heads.
void CelebrationOverlay::placeSparks() {
    using fireworks::SparkKind;
    const float t = float(m_show.elapsed());
    for (const fireworks::Spark& s : m_show.sparks()) {
        const float fade = s.fade();
        // Stars burn at full strength for most of their life, then die down.
        float alpha = s.kind == SparkKind::Star ? std::min(1.0f, 2.2f * fade) : fade;
        if (s.twinkle > 0) {
            // Flicker, out of step from spark to spark.
            const float wave = std::sin(kTau * s.twinkle * (t + s.x * 0.013f));
            alpha *=
                s.kind == SparkKind::Glitter ? (wave > 0 ? 1.0f : 0.15f) : 0.65f + 0.35f * wave;
        }
        switch (s.kind) {
        case SparkKind::Flash:
            placeGlow(s.colour, s.x, s.y, s.size * (0.6f + 0.4f * fade), fade * fade * 0.7f);
            placeGlow(0xFFFFFF, s.x, s.y, s.size * 0.35f, fade * fade);
            continue;
        case SparkKind::Rocket:
        case SparkKind::Star:
        case SparkKind::Glitter:
            break;
        }
        // The trail: a streak from the spark back along its path, thinning and fading. Fast
        // sparks leave gaps between samples, which are filled so the streak stays unbroken.
        const quint32 trailColour =
            s.burstColour && s.kind == SparkKind::Star ? s.burstColour : s.colour;
        float previousX = s.x, previousY = s.y;
        for (int i = 1; i < s.trailCount; ++i) {
            const float along = 1.0f - float(i) / float(s.trailCount);
            const float diameter = s.size * (0.25f + 0.5f * along);
            const float x = s.trailX(i), y = s.trailY(i);
            const float gap = std::hypot(x - previousX, y - previousY);
            const int fill = std::min(2, int(gap / std::max(2.0f, diameter * 0.9f)));
            for (int k = 1; k <= fill; ++k) {
                const float f = float(k) / float(fill + 1);
                placeGlow(trailColour, previousX + (x - previousX) * f,
                          previousY + (y - previousY) * f, diameter, alpha * along * 0.5f,
                          GlowKind::TrailCore);
            }
            placeGlow(trailColour, x, y, diameter, alpha * along * 0.5f, GlowKind::TrailCore);
            previousX = x;
            previousY = y;
        }
        placeGlow(s.colour, s.x, s.y, s.size * (0.75f + 0.25f * fade), alpha);
    }
}

// The glows that reach into one rectangle of the repaint, clipped to it. A clip of one
// rectangle lets the painter blend each sprite straight onto the screen; under the clip of a
// region of many rectangles it would go span by span on helper threads, several times slower.
void CelebrationOverlay::drawGlowsIn(QPainter& painter, const QRect& part) {
    const int lastRow = int(m_placedByRow.size()) - 1;
    const int lastTouched = std::clamp(part.bottom() / kTile, 0, lastRow);
    for (int row = std::clamp(part.top() / kTile, 0, lastRow); row <= lastTouched; ++row) {
        // Row by row, so each glow is taken from one list, in the order it was placed.
        const QRect band = part.intersected(QRect(part.left(), row * kTile, part.width(), kTile));
        if (band.isEmpty())
            continue;
        painter.setClipRect(band);
        for (const int index : m_placedByRow[size_t(row)]) {
            const PlacedGlow& placed = m_placed[size_t(index)];
            if (!placed.rect.intersects(band))
                continue;
            painter.setOpacity(placed.opacity);
            painter.drawPixmap(placed.rect.topLeft(),
                               glow(placed.colour, placed.rect.width(), placed.kind));
        }
    }
}

// The density of what is painted on: the screen's, or an image's when rendered into one.
void CelebrationOverlay::matchSpritesTo(QPainter& painter) {
    const qreal ratio =
        std::max(devicePixelRatioF(), painter.paintEngine()->paintDevice()->devicePixelRatioF());
    if (ratio != m_spriteRatio) {
        m_spriteRatio = ratio;
        m_glows.clear();
    }
}

void CelebrationOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_paintBounds = event->rect();
    matchSpritesTo(painter);
    m_placed.clear();
    // The lists keep their memory from frame to frame: 60 frames a second allocate nothing.
    m_placedByRow.resize(size_t(height() / kTile + 1));
    for (std::vector<int>& row : m_placedByRow)
        row.clear();
    placeSparks();
    const QRegion area = m_clear.isEmpty() ? event->region() : event->region().subtracted(m_clear);
    for (const QRect& part : area)
        drawGlowsIn(painter, part);
    ++m_framesPainted;
}
