#include "stage/ui/winners_grid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace winners_grid {
namespace {

QSize gridSize(const Metrics& m, int columns, int rows) {
    return {columns * m.slotWidth + (columns - 1) * m.gap, rows * m.lineHeight};
}

bool fits(const QSize& grid, const QRect& area) {
    return grid.width() <= area.width() && grid.height() <= area.height();
}

struct Choice {
    double scale = -1;
    int columns = 0;
    int rows = 0;
};

// The number of lines across the reading direction (columns in column display, rows in row
// display): the fewest that gives the largest text.
Choice bestShape(int n, bool rowMode, const Metrics& base, const QRect& region) {
    Choice best;
    for (int lines = 1; lines <= n; ++lines) {
        const int other = (n + lines - 1) / lines;
        const int columns = rowMode ? other : lines;
        const int rows = rowMode ? lines : other;
        const QSize need = gridSize(base, columns, rows);
        const double scale = std::min({1.0, double(region.width()) / std::max(1, need.width()),
                                       double(region.height()) / std::max(1, need.height())});
        if (scale > best.scale + 1e-9)
            best = {scale, columns, rows};
        if (best.scale >= 1.0)
            break;
    }
    // Column display reads down the columns, so the last column is the short one: drop
    // columns that the rows leave empty (row display likewise drops empty rows).
    if (rowMode)
        best.rows = (n + best.columns - 1) / best.columns;
    else
        best.columns = (n + best.rows - 1) / best.rows;
    return best;
}

bool better(const Choice& a, const QRect& ra, const Choice& b, const QRect& rb) {
    if (std::abs(a.scale - b.scale) > 1e-3)
        return a.scale > b.scale;
    if (ra.top() != rb.top())
        return ra.top() < rb.top();
    return ra.width() > rb.width();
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

int lineHeightOf(const QFont& font) {
    // CJK fonts reserve about 1.45 em per line; the winners read well at 1.3 em, which lets a
    // column of winners fit where the label's designed height (1.35 em per winner) allows.
    return std::min(QFontMetrics(font).height(), int(std::ceil(QFontInfo(font).pixelSize() * 1.3)));
}

Arrangement arrange(int n, bool rowMode, const QVector<QRect>& regions, const QRect& area,
                    const QFont& font, const Measure& measure, int minPixelSize,
                    const QRect& preferred) {
    Arrangement out;
    out.font = font;
    if (n == 0 || regions.isEmpty())
        return out;
    const int basePixels = QFontInfo(font).pixelSize();
    const Metrics base = measure(basePixels);
    Choice chosen;
    for (const QRect& region : regions) {
        if (region.isEmpty())
            continue;
        Choice choice = bestShape(n, rowMode, base, region);
        if (region == preferred)
            choice.scale *= 1.05; // a jump of the whole grid costs more than slightly smaller text
        if (chosen.scale < 0 || better(choice, region, chosen, out.region)) {
            chosen = choice;
            out.region = region;
        }
    }
    if (chosen.scale < 0)
        return out;
    chosen.scale = std::min(1.0, chosen.scale);
    out.columns = chosen.columns;
    out.rows = chosen.rows;

    Metrics m = base;
    if (chosen.scale < 1.0) {
        int pixels = std::max(minPixelSize, int(std::floor(basePixels * chosen.scale)));
        m = measure(pixels);
        // Text widths do not shrink exactly in proportion: step down until the grid fits.
        while (pixels > minPixelSize && !fits(gridSize(m, out.columns, out.rows), out.region))
            m = measure(--pixels);
        out.font.setPixelSize(pixels);
    }
    out.plain = chosen.scale >= 1.0 && (rowMode ? out.rows == 1 : out.columns == 1);

    const QSize grid = gridSize(m, out.columns, out.rows);
    const QRect& region = out.region;
    const int centred = area.left() + (area.width() - grid.width()) / 2;
    const int left = std::max(region.left(), std::min(centred, region.right() + 1 - grid.width()));
    const int top = region.top();
    const int lastRowCount = n - (out.rows - 1) * out.columns;
    for (int i = 0; i < n; ++i) {
        const int column = rowMode ? i % out.columns : i / out.rows;
        const int row = rowMode ? i / out.columns : i % out.rows;
        int x = left + column * (m.slotWidth + m.gap);
        if (rowMode && row == out.rows - 1) // the last row sits in the middle
            x += (out.columns - lastRowCount) * (m.slotWidth + m.gap) / 2;
        out.cells.append(QRect(x, top + row * m.lineHeight, m.slotWidth, m.lineHeight));
    }
    return out;
}

Arrangement arrange(const QStringList& entries, bool rowMode, const QRect& area, const QFont& font,
                    int minPixelSize) {
    const auto measure = [&](int pixels) {
        QFont sized = font;
        sized.setPixelSize(pixels);
        const QFontMetrics metrics(sized);
        Metrics m;
        m.lineHeight = lineHeightOf(sized);
        for (const QString& entry : entries)
            m.slotWidth = std::max(m.slotWidth, metrics.horizontalAdvance(entry));
        m.gap = metrics.horizontalAdvance(QChar(0x3000)) * 3 / 2; // one and a half full spaces
        return m;
    };
    if (area.width() <= 0 || area.height() <= 0)
        return Arrangement{font, {}, 0, 0, {}, false};
    return arrange(int(entries.size()), rowMode, {area}, area, font, measure, minPixelSize);
}

} // namespace winners_grid
