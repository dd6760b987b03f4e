#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <functional>

// How the winner label arranges many entries on a big screen: in a grid that fits the free part
// of the label on screen, in the label's own font when it fits and smaller only when it must.
// Column display reads down each column (one entry per line, as many columns as needed);
// row display reads along each row. The grid sits at the top of the space it is given (close
// under the congratulation line) and in the middle of the screen as far as that space allows.
namespace winners_grid {

// The entries of the label's text: lines in column display (CR LF), otherwise the pieces
// between runs of four spaces. Empty pieces (a trailing separator) are left out.
QStringList splitEntries(const QString& text, bool* rowMode = nullptr);

// The size of the entries in a font of some pixel size: every entry fits a slot this wide,
// one line this high, with this gap between two columns.
struct Metrics {
    int slotWidth = 0;
    int lineHeight = 0;
    int gap = 0;
};
using Measure = std::function<Metrics(int pixelSize)>;

struct Arrangement {
    QFont font;           // the font to draw in (the given one, or a smaller pixel size)
    QVector<QRect> cells; // one rectangle per entry, in the entries' order
    int columns = 0;
    int rows = 0;
    QRect region; // the free space the grid was placed in
    // One column (column display) or one row (row display) in the given font: the text can be
    // drawn as it stands.
    bool plain = false;
};

// Arranges count entries in the best of the free regions (the one that allows the largest
// text; of equals the highest, then the widest), centred on area's middle as far as the region
// allows. A preferred region wins unless another allows clearly larger text, so that a grid
// whose entries change many times a second does not jump. The smallest font it shrinks to is
// minPixelSize.
Arrangement arrange(int count, bool rowMode, const QVector<QRect>& regions, const QRect& area,
                    const QFont& font, const Measure& measure, int minPixelSize = 12,
                    const QRect& preferred = QRect());

// The same with entries measured as plain text, in one region (the area itself).
Arrangement arrange(const QStringList& entries, bool rowMode, const QRect& area, const QFont& font,
                    int minPixelSize = 12);

// The line height that entries in this font take in the grid.
int lineHeightOf(const QFont& font);

} // namespace winners_grid
