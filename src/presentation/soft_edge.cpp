/*
 * Returns how much of a glow's strength is left, from its distance to the nearest kept-clear
 * rectangle.
 */
#include "presentation/soft_edge.h"

#include <algorithm>
#include <cmath>

namespace soft_edge {

float strength(const QVector<QRect>& keepClear, float x, float y, float width) {
    if (keepClear.isEmpty() || width <= 0)
        return 1.0f;
    float nearest = width;
    for (const QRect& rect : keepClear) {
        // right() is the last pixel inside, so right()+1 is the outer edge; between the edges dx
        // is 0.
        const float dx = std::max({float(rect.left()) - x, 0.0f, x - float(rect.right() + 1)});
        const float dy = std::max({float(rect.top()) - y, 0.0f, y - float(rect.bottom() + 1)});
        nearest = std::min(nearest, std::hypot(dx, dy));
        if (nearest <= 0)
            return 0.0f;
    }
    // For example, 12 pixels away with width 48 gives 0.25.
    return std::clamp(nearest / width, 0.0f, 1.0f);
}

} // namespace soft_edge
