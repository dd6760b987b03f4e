#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QVector>

// How the winner label arranges many entries on a big screen: in a grid that fits the part of
// the label on screen, in the label's own font when it fits and smaller only when it must.
// Column display reads down each column (one entry per line, as many columns as needed);
// row display reads along each row.
namespace winners_grid {

// The entries of the label's text: lines in column display (CR LF), otherwise the pieces
// between runs of four spaces. Empty pieces (a trailing separator) are left out.
QStringList splitEntries(const QString& text, bool* rowMode = nullptr);

struct Arrangement {
    QFont font;           // the font to draw in (the given one, or a smaller pixel size)
    QVector<QRect> cells; // one rectangle per entry, in the entries' order
    int columns = 0;
    int rows = 0;
    // One column (column display) or one row (row display) in the given font: the text can be
    // drawn as it stands.
    bool plain = false;
};

// Arranges the entries inside area. The smallest font it shrinks to is minPixelSize.
Arrangement arrange(const QStringList& entries, bool rowMode, const QRect& area, const QFont& font,
                    int minPixelSize = 12);

} // namespace winners_grid
