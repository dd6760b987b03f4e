/*
 * Chooses a dialog's top-left so that it covers as little as possible of the show's rectangles.
 * Overlap is measured as area. The proposed place wins when it covers nothing; otherwise a centred
 * bottom spot, then a centred top spot, are tried.
 */
#include "platform/ui/dialog_placement.h"

#include <QRegion>
#include <algorithm>

namespace dialog_placement {
namespace {

// The rectangles are united in a QRegion first, so an area shared by two keep-clear rectangles is
// counted once.
qint64 coveredArea(const QRect& frame, const QList<QRect>& keepClear) {
    QRegion covered;
    for (const QRect& area : keepClear)
        covered += frame.intersected(area);
    qint64 total = 0;
    for (const QRect& part : covered)
        total += qint64(part.width()) * part.height();
    return total;
}

} // namespace

QPoint place(const QRect& proposed, const QRect& screen, const QList<QRect>& keepClear) {
    if (coveredArea(proposed, keepClear) == 0)
        return proposed.topLeft();
    // Centred horizontally; a dialog wider than the screen gets the screen's left edge. Example:
    // screen 0 to 1919, dialog 400 wide gives x = 760.
    const int x = std::clamp(screen.left() + (screen.width() - proposed.width()) / 2, screen.left(),
                             std::max(screen.left(), screen.right() + 1 - proposed.width()));
    // Example: a screen 1080 high with top 0 and a dialog 300 high gives 1080 − 300 − 24 = 756.
    const int bottom =
        std::max(screen.top(), screen.bottom() + 1 - proposed.height() - kEdgeMargin);
    // For a dialog taller than the screen, top is no lower than bottom.
    const int top = std::min(screen.top() + kEdgeMargin, bottom);
    QPoint best = proposed.topLeft();
    qint64 least = coveredArea(proposed, keepClear);
    // Strict < keeps the earlier candidate on a tie, so bottom beats top and the proposed place
    // beats both.
    for (const QPoint candidate : {QPoint(x, bottom), QPoint(x, top)}) {
        const qint64 covered = coveredArea(QRect(candidate, proposed.size()), keepClear);
        if (covered < least) {
            least = covered;
            best = candidate;
        }
        if (least == 0)
            break;
    }
    return best;
}

} // namespace dialog_placement
