/*
 * Finds the maximal rectangles of an area that no obstacle overlaps, by brute force. Each
 * candidate takes its left, right, top and bottom from the area's edges or from just past an
 * obstacle's edge. Candidates that meet an obstacle are dropped, and the survivors are sorted by
 * area and thinned to those not inside one already kept.
 */
#include "stage/free_space.h"

#include <algorithm>

namespace free_space {
namespace {

// QRect coordinates are inclusive, so a candidate ending at obstacle.left() - 1 does not meet that
// obstacle.
bool meetsAny(const QRect& rect, const QVector<QRect>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(),
                       [&](const QRect& obstacle) { return obstacle.intersects(rect); });
}

// Computed in 64 bits so that a large width times height cannot overflow int.
qint64 areaOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

} // namespace

QVector<QRect> freeRectangles(const QRect& area, const QVector<QRect>& obstacles, int maxCount) {
    if (area.isEmpty())
        return {};
    // Obstacles are clipped to the area, so parts outside it add no candidate edges.
    QVector<QRect> inside;
    for (const QRect& obstacle : obstacles) {
        const QRect clipped = obstacle.intersected(area);
        if (!clipped.isEmpty())
            inside << clipped;
    }
    if (inside.isEmpty())
        return {area};

    // Every maximal free rectangle has each edge on the area's edge or against an obstacle.
    QVector<int> lefts{area.left()}, rights{area.right()}, tops{area.top()}, bottoms{area.bottom()};
    for (const QRect& obstacle : inside) {
        // Example: an obstacle spanning x 10..19 in an area spanning 0..99 adds left 20 and right
        // 9.
        if (obstacle.right() < area.right())
            lefts << obstacle.right() + 1;
        if (obstacle.left() > area.left())
            rights << obstacle.left() - 1;
        if (obstacle.bottom() < area.bottom())
            tops << obstacle.bottom() + 1;
        if (obstacle.top() > area.top())
            bottoms << obstacle.top() - 1;
    }
    // Every combination is tried: n obstacles give up to (n+1)^4 candidates, each checked against
    // every obstacle.
    QVector<QRect> found;
    for (const int left : lefts)
        for (const int right : rights)
            for (const int top : tops)
                for (const int bottom : bottoms) {
                    if (right < left || bottom < top)
                        continue;
                    const QRect candidate(QPoint(left, top), QPoint(right, bottom));
                    if (!meetsAny(candidate, inside))
                        found << candidate;
                }
    // Largest first: a rectangle inside another has no larger area, so its container is already
    // kept when it is checked. The order among equal areas is unspecified.
    std::sort(found.begin(), found.end(),
              [](const QRect& a, const QRect& b) { return areaOf(a) > areaOf(b); });
    QVector<QRect> maximal;
    for (const QRect& rect : found) {
        const bool contained = std::any_of(maximal.begin(), maximal.end(),
                                           [&](const QRect& kept) { return kept.contains(rect); });
        if (!contained && !maximal.contains(rect))
            maximal << rect;
        // Only kept rectangles count toward the cap. The check comes after the append, so a
        // maxCount of 0 or less still keeps the first rectangle.
        if (maximal.size() >= maxCount)
            break;
    }
    return maximal;
}

} // namespace free_space
