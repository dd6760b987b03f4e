#pragma once

#include <QRect>
#include <QVector>

// Sparks die down as they near the text kept clear of the fireworks, instead of being cut off
// at its rectangles' edges (which looks like a rendering fault on a big screen).
namespace soft_edge {

// The width of the fading band around the kept-clear rectangles, in pixels.
inline constexpr float kWidth = 48.0f;

// The strength left to a glow centred at (x, y): 0 inside or on a rectangle, rising evenly to
// 1 at width pixels from the nearest one.
float strength(const QVector<QRect>& keepClear, float x, float y, float width = kWidth);

} // namespace soft_edge
