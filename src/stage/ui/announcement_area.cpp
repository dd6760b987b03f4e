/*
 * Builds the region of the draw window covered by announcement text: the winners label's cells and
 * the congratulation line's text. Each part is moved by its label's position and grown by kMargin
 * on every side. A hidden or empty label, or one the window does not have, adds nothing.
 */
#include "stage/ui/announcement_area.h"

#include "stage/ui/draw_window.h"
#include "stage/ui/winners_label.h"

#include <QFontMetrics>
#include <QStyle>

namespace announcement_area {
namespace {

// Room for the text's shadow and the glow at the edge of a spark.
constexpr int kMargin = 8;

QRegion winnersRegion(const WinnersLabel& label) {
    QRegion region;
    if (!label.isVisible() || label.text().isEmpty())
        return region;
    for (const QRect& cell : label.arrangement().cells)
        region += cell.translated(label.pos()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    return region;
}

QRegion congratulationRegion(const TransparentLabel& label) {
    if (!label.isVisible() || label.text().isEmpty())
        return QRegion();
    const QRect area = label.contentsRect();
    // Uses only the size of the text as one line, placed by the label's alignment inside its
    // contents rect, and clipped to that rect when the text is wider.
    const QRect text = QStyle::alignedRect(
        label.layoutDirection(), label.alignment(),
        QFontMetrics(label.font()).size(Qt::TextSingleLine, label.text()), area);
    return text.intersected(area)
        .translated(label.pos())
        .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

} // namespace

QRegion textRegion(const DrawWindow& window) {
    QRegion region;
    if (const WinnersLabel* winners = window.winnersLabel())
        region += winnersRegion(*winners);
    if (const TransparentLabel* congrats = window.congratsLabel())
        region += congratulationRegion(*congrats);
    return region;
}

} // namespace announcement_area
