#pragma once

#include <QRect>
#include <QVector>

// Where text can go on a screen that other things occupy: the largest rectangles of an area that
// meet none of a set of obstacles.
namespace free_space {

// The maximal free rectangles of area (none lies inside another), the largest first, at most
// maxCount of them. Obstacles outside the area count for nothing; an area without obstacles is
// its own only free rectangle; an area covered whole has none.
QVector<QRect> freeRectangles(const QRect& area, const QVector<QRect>& obstacles,
                              int maxCount = 16);

} // namespace free_space
