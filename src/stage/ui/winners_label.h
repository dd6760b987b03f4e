#pragma once

#include "platform/ui/transparent_label.h"
#include "stage/ui/entry_glyphs.h"
#include "stage/ui/winners_grid.h"

#include <functional>
#include <map>
#include <memory>

// The winner label `透明标签_中奖人`: the rolling entries and then the winners. Its text is
// the draw's plain text (one entry per line, or entries four spaces apart in a row); it paints
// the entries large, set as a table (fields and digits aligned), and when there are too many
// for one column (or one row) on the screen, in a grid of columns (rows), shrinking the font
// only as far as needed. The entries keep clear of every other visible control of the window
// (the prize picture and its name, the buttons, the titles, wherever the operator put them).
class WinnersLabel : public TransparentLabel {
    Q_OBJECT
  public:
    explicit WinnersLabel(QWidget* parent = nullptr);
    ~WinnersLabel() override;

    // Where the entries may go, in the label's coordinates: the part of the label on the
    // window, clear of its side edges and of the band at the bottom where the level selector
    // and the progress line sit. The label can reach far below the screen while many entries
    // roll (it is one line high per entry of the draw).
    QRect drawingArea() const;
    // The rectangles of the other visible controls (with a margin), in the label's
    // coordinates: the entries stay out of them.
    QVector<QRect> keepClear() const;
    // The arrangement of the current text (for tests and the benchmarks).
    const winners_grid::Arrangement& arrangement() const;

    // Sets the text and repaints only where entries were or now are, not the whole label: the
    // rolling entries change many times a second over a large part of the screen.
    void showText(const QString& text);

    // Paints the window's background under a rectangle of the label (in its coordinates).
    using Backdrop = std::function<void(QPainter& painter, const QRect& rect)>;
    void setBackdrop(Backdrop backdrop) { m_backdrop = std::move(backdrop); }
    // Where the label paints the window's background itself (in its coordinates), so that the
    // window leaves it out: all of it but the controls stacked beneath it, while it shows
    // entries. Painting the background and the entries band by band keeps the screen's pixels
    // in the processor's cache between the two, which on a 4K screen saves a good part of the
    // rolling's cost.
    QRegion ownBackdrop() const;

    // The share of the window's height at its bottom that the entries leave free, and of its
    // width at either side.
    static constexpr double kBottomBand = 0.12;
    static constexpr double kSideMargin = 0.03;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    static constexpr int kBand = 48; // the height painted at a time, in pixels
    struct Shaped;
    Shaped& shapedAt(int pixelSize) const;
    QRegion inkRegion();
    using EntryVisit = std::function<void(qsizetype entry, const QRectF& ink)>;
    using GlyphVisit = std::function<void(const QRectF& ink, const QRawFont& font, quint32 key,
                                          quint32 glyph, const QPointF& pen)>;
    void forEachGlyph(const winners_grid::Arrangement& grid, const EntryVisit& perEntry,
                      const GlyphVisit& perGlyph);
    bool showsEntries() const;
    void watchSiblings();
    void onSurroundingsChanged();

    Backdrop m_backdrop;
    mutable winners_grid::Arrangement m_arrangement;
    mutable QStringList m_entries;
    mutable bool m_rowMode = false;
    mutable QString m_arrangedText;
    mutable QRect m_arrangedArea;
    mutable QFont m_arrangedFont;
    mutable QVector<QRect> m_arrangedObstacles;
    mutable QVector<QRect> m_regions;
    mutable QRect m_lastRegion;
    // Entries shaped in the fonts the arrangement tried, by pixel size.
    mutable std::map<int, std::unique_ptr<Shaped>> m_shaped;
    mutable QString m_shapedText;
    entry_glyphs::GlyphPainter m_glyphs;
};
