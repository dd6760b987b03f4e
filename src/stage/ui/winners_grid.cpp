#include "stage/ui/winners_grid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace winners_grid {
namespace {

struct Measure {
    int lineHeight = 0;
    int widest = 0;
    int gap = 0; // between two columns
};

Measure measure(const QStringList& entries, const QFont& font) {
    const QFontMetrics metrics(font);
    Measure m;
    // CJK fonts reserve about 1.45 em per line; the winners read well at 1.3 em, which lets a
    // column of winners fit where the label's designed height (1.35 em per winner) allows.
    m.lineHeight = std::min(metrics.height(), int(std::ceil(QFontInfo(font).pixelSize() * 1.3)));
    for (const QString& entry : entries)
        m.widest = std::max(m.widest, metrics.horizontalAdvance(entry));
    m.gap = metrics.horizontalAdvance(QChar(0x3000)) * 3 / 2; // one and a half full-width spaces
    return m;
}

QSize gridSize(const Measure& m, int columns, int rows) {
    return {columns * m.widest + (columns - 1) * m.gap, rows * m.lineHeight};
}

bool fits(const QSize& grid, const QRect& area) {
    return grid.width() <= area.width() && grid.height() <= area.height();
}

} // namespace

QStringList splitEntries(const QString& text, bool* rowMode) {
    const bool lines = text.contains(QLatin1Char('\n'));
    if (rowMode)
        *rowMode = !lines;
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QStringList pieces =
        lines ? text.split(lineBreak) : text.split(QStringLiteral("    "), Qt::KeepEmptyParts);
    QStringList entries;
    for (const QString& piece : pieces) {
        const QString entry = lines ? piece : piece.trimmed();
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

Arrangement arrange(const QStringList& entries, bool rowMode, const QRect& area, const QFont& font,
                    int minPixelSize) {
    Arrangement out;
    out.font = font;
    const int n = int(entries.size());
    if (n == 0 || area.width() <= 0 || area.height() <= 0)
        return out;

    // The number of lines across the reading direction: columns in column display, rows in row
    // display. The fewest that gives the largest text wins.
    const Measure base = measure(entries, font);
    double bestScale = -1;
    for (int lines = 1; lines <= n; ++lines) {
        const int other = (n + lines - 1) / lines;
        const int columns = rowMode ? other : lines;
        const int rows = rowMode ? lines : other;
        const QSize need = gridSize(base, columns, rows);
        const double scale = std::min({1.0, double(area.width()) / std::max(1, need.width()),
                                       double(area.height()) / std::max(1, need.height())});
        if (scale > bestScale + 1e-9) {
            bestScale = scale;
            out.columns = columns;
            out.rows = rows;
        }
        if (bestScale >= 1.0)
            break;
    }
    // Column display reads down the columns, so the last column is the short one: drop
    // columns that the rows leave empty (row display likewise drops empty rows).
    if (rowMode)
        out.rows = (n + out.columns - 1) / out.columns;
    else
        out.columns = (n + out.rows - 1) / out.rows;

    Measure m = base;
    if (bestScale < 1.0) {
        int pixels =
            std::max(minPixelSize, int(std::floor(QFontInfo(font).pixelSize() * bestScale)));
        out.font.setPixelSize(pixels);
        m = measure(entries, out.font);
        // Text widths do not shrink exactly in proportion: step down until the grid fits.
        while (pixels > minPixelSize && !fits(gridSize(m, out.columns, out.rows), area)) {
            out.font.setPixelSize(--pixels);
            m = measure(entries, out.font);
        }
    }
    out.plain = bestScale >= 1.0 && (rowMode ? out.rows == 1 : out.columns == 1);

    const QSize grid = gridSize(m, out.columns, out.rows);
    const int left = area.left() + std::max(0, (area.width() - grid.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - grid.height()) / 2);
    const int lastRowCount = n - (out.rows - 1) * out.columns;
    for (int i = 0; i < n; ++i) {
        const int column = rowMode ? i % out.columns : i / out.rows;
        const int row = rowMode ? i / out.columns : i % out.rows;
        int x = left + column * (m.widest + m.gap);
        if (rowMode && row == out.rows - 1) // the last row sits in the middle
            x += (out.columns - lastRowCount) * (m.widest + m.gap) / 2;
        out.cells.append(QRect(x, top + row * m.lineHeight, m.widest, m.lineHeight));
    }
    return out;
}

} // namespace winners_grid
