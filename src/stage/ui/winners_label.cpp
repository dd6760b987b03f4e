/*
 * Paints a winner label's text as a grid of separately shaped entries that avoids the window's
 * other visible controls, in place of the label's normal painting. arrangement() gathers the
 * drawing area, the obstacle rectangles and the free regions between them, splits the text into
 * entries and asks winners_grid to arrange them, caching the result until text, area, font or
 * obstacles change; shapedAt caches glyph shaping per pixel size. paintEvent and inkRegion both
 * walk the glyphs through forEachGlyph, and showText repaints only the union of old and new ink.
 * An event filter on the parent and its sibling widgets requests a repaint when a control moves,
 * resizes, shows or hides.
 */
#include "stage/ui/winners_label.h"

#include "stage/free_space.h"

#include <QChildEvent>
#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

using entry_glyphs::Entry;
using entry_glyphs::Shaper;

// Shaping of all entries at one pixel size: the shaper for that font, each entry's glyphs, the
// column table that aligns their fields, and the Metrics handed to winners_grid.
struct WinnersLabel::Shaped {
    explicit Shaped(const QFont& font) : shaper(font) {}
    Shaper shaper;
    QVector<Entry> entries;
    entry_glyphs::Columns columns;
    winners_grid::Metrics metrics;
};

namespace {

int shadowOffsetFor(int pixelSize) {
    // One pixel of shadow per 24 pixels of font, kept between 1 and 4: 60 px gives 2, 12 px gives
    // 1, 200 px gives 4.
    return std::clamp(pixelSize / 24, 1, 4);
}

// Controls that are not there for the audience's eye: hidden ones, layers that let the mouse
// through (the fireworks), and whatever covers the whole window.
bool isObstacle(const QWidget* widget, const QWidget* window) {
    return widget->isVisible() && !widget->isWindow() &&
           !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           !widget->geometry().contains(window->rect()) && !widget->geometry().isEmpty();
}

} // namespace

WinnersLabel::WinnersLabel(QWidget* parent) : TransparentLabel(parent) {
    watchSiblings();
}

WinnersLabel::~WinnersLabel() = default;

QRect WinnersLabel::drawingArea() const {
    QRect area = contentsRect();
    const QWidget* window = parentWidget();
    if (!window)
        return area;
    // The bottom band and the side margins are scaled by the window's height and width and left
    // out of the space the entries may use.
    const int bottom = window->height() - int(window->height() * kBottomBand);
    const int side = int(window->width() * kSideMargin);
    // The allowed strip of the window, expressed in the label's own coordinates, hence minus
    // pos().
    const QRect onWindow(QPoint(side, 0) - pos(), QSize(window->width() - 2 * side, bottom));
    const QRect visible = area.intersected(onWindow);
    // A label placed entirely in the bottom band keeps its own rectangle.
    return visible.isEmpty() ? area : visible;
}

QVector<QRect> WinnersLabel::keepClear() const {
    QVector<QRect> rects;
    const QWidget* window = parentWidget();
    if (!window)
        return rects;
    // Obstacles grow by 1.2 % of the window height, at least 6 pixels: a 1080-pixel window gives
    // int(12.96) = 12.
    const int margin = std::max(6, int(window->height() * 0.012));
    for (const QObject* child : window->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget == this || !isObstacle(widget, window))
            continue;
        rects << widget->geometry().translated(-pos()).adjusted(-margin, -margin, margin, margin);
    }
    return rects;
}

WinnersLabel::Shaped& WinnersLabel::shapedAt(int pixelSize) const {
    // A new text empties every cached size's entries but keeps the shapers, whose fonts are
    // unchanged; entries are shaped again below on demand.
    if (m_shapedText != m_arrangedText) {
        for (auto& [size, shaped] : m_shaped)
            shaped->entries.clear();
        m_shapedText = m_arrangedText;
    }
    // operator[] makes an empty slot for a size not seen before; the Shaped is created on first
    // use.
    std::unique_ptr<Shaped>& slot = m_shaped[pixelSize];
    if (!slot) {
        QFont sized = m_arrangedFont;
        sized.setPixelSize(pixelSize);
        slot = std::make_unique<Shaped>(sized);
    }
    Shaped& shaped = *slot;
    // Shaping happens only while the entries are empty, so each size shapes the current text once.
    if (shaped.entries.isEmpty() && !m_entries.isEmpty()) {
        for (const QString& entry : std::as_const(m_entries))
            shaped.entries << shaped.shaper.shape(entry);
        shaped.columns = entry_glyphs::tableColumns(shaped.entries, shaped.shaper.fieldGap());
        const QFont& font = shaped.shaper.font();
        shaped.metrics.slotWidth = int(std::ceil(shaped.columns.width));
        shaped.metrics.lineHeight = winners_grid::lineHeightOf(font);
        // 40 px gives a gap of 60.
        shaped.metrics.gap = int(std::round(pixelSize * 1.5)); // one and a half full spaces
    }
    return shaped;
}

const winners_grid::Arrangement& WinnersLabel::arrangement() const {
    const QRect area = drawingArea();
    const QVector<QRect> obstacles = keepClear();
    // The cached arrangement is reused only when all four inputs match; the mutable cache lets
    // this const method refresh it.
    const bool sameText = text() == m_arrangedText;
    if (sameText && area == m_arrangedArea && font() == m_arrangedFont &&
        obstacles == m_arrangedObstacles)
        return m_arrangement;
    // A font change drops every shaped size, since their shapers hold the old font.
    if (font() != m_arrangedFont)
        m_shaped.clear();
    // Free regions are recomputed only when the area or the obstacles change; a new text alone
    // reuses them.
    if (area != m_arrangedArea || obstacles != m_arrangedObstacles)
        m_regions = free_space::freeRectangles(area, obstacles);
    if (!sameText)
        m_entries = winners_grid::splitEntries(text(), &m_rowMode);
    m_arrangedText = text();
    m_arrangedArea = area;
    m_arrangedFont = font();
    m_arrangedObstacles = obstacles;
    // Measuring through shapedAt sizes the slots from shaped glyph columns, and every size tried
    // while shrinking stays cached for painting.
    const auto measure = [this](int pixels) { return shapedAt(pixels).metrics; };
    // The last used region is passed as preferred, so the grid stays put while the text changes
    // many times a second.
    m_arrangement = winners_grid::arrange(int(m_entries.size()), m_rowMode, m_regions, area, font(),
                                          measure, 12, m_lastRegion);
    // Only an arrangement with cells updates the preferred region.
    if (!m_arrangement.cells.isEmpty())
        m_lastRegion = m_arrangement.region;
    return m_arrangement;
}

// Where the entries' glyphs are painted: one rectangle per entry.
QRegion WinnersLabel::inkRegion() {
    const winners_grid::Arrangement& grid = arrangement();
    QRegion ink;
    if (grid.cells.isEmpty())
        return ink;
    const int pixels = QFontInfo(grid.font).pixelSize();
    // Set the same way as in paintEvent, so the ink is measured with the look that will be
    // painted.
    m_glyphs.setLook(textColour(this), shadow(), shadowOffsetFor(pixels), devicePixelRatioF());
    forEachGlyph(
        grid, [&](qsizetype, const QRectF& entryInk) { ink += entryInk.toAlignedRect(); }, nullptr);
    return ink;
}

void WinnersLabel::showText(const QString& newText) {
    if (newText == text())
        return;
    // Hidden or frozen, the label needs no repaint region, and a plain setText is enough.
    if (!isVisible() || !updatesEnabled()) {
        setText(newText);
        return;
    }
    // Ink of the old text, taken before setText replaces it.
    const QRegion before = inkRegion();
    // QLabel repaints its whole rectangle on a new text; only the entries need it.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(newText);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    // One rectangle around them: the entries fill most of it anyway, and a repaint area of one
    // rectangle is cheaper for Qt to paint into than one of many.
    update((before + inkRegion()).boundingRect());
}

bool WinnersLabel::showsEntries() const {
    // A label with a pixmap, a movie or no text is painted by TransparentLabel.
    return !text().isEmpty() && pixmap().isNull() && !movie();
}

QRegion WinnersLabel::ownBackdrop() const {
    const QWidget* window = parentWidget();
    // Without a backdrop painter, or when the entries are not drawn here, the label paints no
    // background of its own.
    if (!m_backdrop || !window || !isVisible() || !updatesEnabled() || !showsEntries())
        return {};
    QRegion own(rect());
    // The window's children are stacked in their order: those before the label lie beneath it.
    for (const QObject* child : window->children()) {
        if (child == this)
            break;
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isWindow() && widget->isVisible())
            own -= widget->geometry().translated(-pos());
    }
    return own;
}

void WinnersLabel::paintEvent(QPaintEvent* event) {
    if (!showsEntries()) {
        TransparentLabel::paintEvent(event);
        return;
    }
    const winners_grid::Arrangement& grid = arrangement();
    const QRegion dirty = event->region();
    const QRegion backdrop = dirty.intersected(ownBackdrop());
    QPainter painter(this);
    // No cells (no entries or no free region): only the backdrop is repainted, which clears the
    // old entries.
    if (grid.cells.isEmpty()) {
        for (const QRect& part : backdrop)
            m_backdrop(painter, part);
        return;
    }
    const int pixels = QFontInfo(grid.font).pixelSize();
    m_glyphs.setLook(textColour(this), shadow(), shadowOffsetFor(pixels), devicePixelRatioF());
    struct Placed {
        QRect ink;
        const QRawFont* font;
        quint32 key;
        quint32 glyph;
        QPointF pen;
    };
    std::vector<Placed> glyphs;
    // Glyphs outside the dirty region's bounding box are dropped here once rather than tested in
    // every band.
    const QRect bounds = dirty.boundingRect();
    forEachGlyph(grid, nullptr,
                 [&](const QRectF& glyphInk, const QRawFont& font, quint32 key, quint32 glyph,
                     const QPointF& pen) {
                     const QRect ink = glyphInk.toAlignedRect();
                     if (ink.intersects(bounds))
                         glyphs.push_back({ink, &font, key, glyph, pen});
                 });
    // Band by band: the background, then the glyphs over it, each under the clip of one
    // rectangle, so the painter copies and blends straight onto the screen's pixels.
    for (int top = bounds.top(); top <= bounds.bottom(); top += kBand) {
        // The last band may run past the bounds; intersecting with the dirty region keeps drawing
        // inside it.
        const QRect band(bounds.left(), top, bounds.width(), kBand);
        for (const QRect& part : backdrop.intersected(band))
            m_backdrop(painter, part);
        for (const QRect& part : dirty.intersected(band)) {
            // Each dirty rectangle clips its own pass, so a glyph crossing two rectangles is drawn
            // once in each, each time cut to that rectangle.
            painter.setClipRect(part);
            for (const Placed& placed : glyphs)
                if (placed.ink.intersects(part))
                    m_glyphs.draw(painter, *placed.font, placed.key, placed.glyph, placed.pen);
        }
    }
}

// Walks the glyphs of every entry where the arrangement puts them: perGlyph for each glyph,
// perEntry with the rectangle an entry's glyphs cover.
void WinnersLabel::forEachGlyph(const winners_grid::Arrangement& grid, const EntryVisit& perEntry,
                                const GlyphVisit& perGlyph) {
    Shaped& shaped = shapedAt(QFontInfo(grid.font).pixelSize());
    const Shaper& shaper = shaped.shaper;
    // Centres ascent plus descent in the grid's line height, which can be smaller than the font's:
    // a line of 52 with ascent 40 and descent 14 gives -1.
    const qreal lineTop = (shaped.metrics.lineHeight - shaper.ascent() - shaper.descent()) / 2;
    // Bounded by both lists in case cells and shaped entries differ in count.
    for (qsizetype i = 0; i < grid.cells.size() && i < shaped.entries.size(); ++i) {
        const QRect& cell = grid.cells[i];
        const Entry& entry = shaped.entries[i];
        const QPointF baseline(cell.left(), cell.top() + lineTop + shaper.ascent());
        QRectF entryInk;
        for (qsizetype k = 0; k < entry.fields.size(); ++k) {
            // Each field starts at its column's offset, so the fields line up across entries;
            // value(k) gives 0 for a field beyond the table.
            const QPointF start = baseline + QPointF(shaped.columns.starts.value(k), 0);
            for (const entry_glyphs::Glyph& glyph : entry.fields[k].glyphs) {
                const QRawFont& font = shaper.rawFont(glyph.font);
                const quint32 key = shaper.fontKey(glyph.font);
                const QPointF pen = start + glyph.pen;
                const QRectF ink = m_glyphs.inkRect(font, key, glyph.index, pen);
                // entryInk grows to the union of the entry's glyph ink rectangles.
                entryInk |= ink;
                if (perGlyph)
                    perGlyph(ink, font, key, glyph.index, pen);
            }
        }
        if (perEntry)
            perEntry(i, entryInk);
    }
}

void WinnersLabel::watchSiblings() {
    QWidget* window = parentWidget();
    if (!window)
        return;
    // Filtering the parent catches ChildAdded, and its resizes change the drawing area.
    window->installEventFilter(this);
    for (QObject* child : window->children())
        if (child != this && child->isWidgetType())
            child->installEventFilter(this);
}

bool WinnersLabel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Siblings added later are watched too, so a control created after the label is still
        // avoided.
        if (watched == parentWidget()) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child != this && child->isWidgetType())
                child->installEventFilter(this);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        onSurroundingsChanged();
        break;
    default:
        break;
    }
    // The filter only observes; every event goes on to its target.
    return false;
}

void WinnersLabel::changeEvent(QEvent* event) {
    // A new parent and its children are watched from now on.
    if (event->type() == QEvent::ParentChange)
        watchSiblings();
    TransparentLabel::changeEvent(event);
}

// A control moved, appeared or went: the entries give way to it (or take the space back).
void WinnersLabel::onSurroundingsChanged() {
    if (!isVisible() || text().isEmpty())
        return;
    // Repaints only when the obstacles or the area really changed; the paint then rebuilds the
    // arrangement through the cache check in arrangement().
    if (keepClear() != m_arrangedObstacles || drawingArea() != m_arrangedArea)
        update();
}
