#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a dialog stands on the screen when part of the screen is the show's (the winners in
// front of the audience): where it would stand anyway when that leaves the area clear,
// otherwise at the bottom of the screen, or at its top, or wherever it covers the least.
namespace dialog_placement {

// Room between a moved dialog and the screen's edge.
inline constexpr int kEdgeMargin = 24;

// proposed: the dialog's frame where it would stand (centred on its owner); screen: the
// screen's available area; keepClear: the show's area, all in global coordinates.
QPoint place(const QRect& proposed, const QRect& screen, const QList<QRect>& keepClear);

} // namespace dialog_placement
