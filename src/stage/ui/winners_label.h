#pragma once

#include "platform/ui/transparent_label.h"
#include "stage/ui/winners_grid.h"

// The winner label `透明标签_中奖人`: the rolling entries and then the winners. Its text is
// the draw's plain text (one entry per line, or entries four spaces apart in a row); it paints
// the entries large and centred, and when there are too many for one column (or one row) on
// the screen, in a grid of columns (rows), shrinking the font only as far as needed.
class WinnersLabel : public TransparentLabel {
    Q_OBJECT
  public:
    explicit WinnersLabel(QWidget* parent = nullptr);

    // Where the entries go, in the label's coordinates: the part of the label on the window,
    // clear of its side edges and of the band at the bottom where the level selector and the
    // progress line sit. The
    // label can reach far below the screen while many entries roll (it is one line high per
    // entry of the draw).
    QRect drawingArea() const;
    // The arrangement of the current text (for tests and the benchmarks).
    const winners_grid::Arrangement& arrangement() const;

    // The share of the window's height at its bottom that the entries leave free, and of its
    // width at either side.
    static constexpr double kBottomBand = 0.12;
    static constexpr double kSideMargin = 0.03;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    mutable winners_grid::Arrangement m_arrangement;
    mutable QStringList m_entries;
    mutable QString m_arrangedText;
    mutable QRect m_arrangedArea;
    mutable QFont m_arrangedFont;
};
