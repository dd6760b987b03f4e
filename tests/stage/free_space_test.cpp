/*
 * Checks free_space::freeRectangles, which returns the rectangles of an area that overlap none of
 * the given obstacles. The tests cover an area with no obstacle in it, an obstacle that sticks out
 * of the area, and several obstacles at once. The results must lie inside the area, none may
 * contain another, and they come largest first. A fully covered area or a null area gives an empty
 * list.
 */
#include "stage/free_space.h"

#include <gtest/gtest.h>

namespace {

// Checks every result against every obstacle; the streamed x and y tell which result overlaps.
void expectClearOf(const QVector<QRect>& rects, const QVector<QRect>& obstacles) {
    for (const QRect& rect : rects)
        for (const QRect& obstacle : obstacles)
            EXPECT_FALSE(rect.intersects(obstacle)) << rect.x() << "," << rect.y();
}

} // namespace

TEST(FreeSpace, AnAreaWithoutObstaclesIsItsOwnFreeRectangle) {
    const QRect area(10, 20, 300, 200);
    EXPECT_EQ(free_space::freeRectangles(area, {}), QVector<QRect>{area});
    EXPECT_EQ(free_space::freeRectangles(area, {QRect(400, 0, 50, 50)}), QVector<QRect>{area});
}

TEST(FreeSpace, APictureAtTheLeftLeavesTheRightSideAndTheStripBelow) {
    const QRect area(0, 0, 1000, 600);
    // Clipped to the area, the picture covers x 50 to 319 and y 0 to 179, so the free parts are
    // right of x 319, below y 179 and left of x 50.
    const QRect picture(50, -40, 270, 220); // reaches above the area
    const QVector<QRect> rects = free_space::freeRectangles(area, {picture});
    expectClearOf(rects, {picture});
    EXPECT_TRUE(rects.contains(QRect(QPoint(320, 0), QPoint(999, 599)))); // right of it
    EXPECT_TRUE(rects.contains(QRect(QPoint(0, 180), QPoint(999, 599)))); // below it
    EXPECT_TRUE(rects.contains(QRect(QPoint(0, 0), QPoint(49, 599))));    // the strip at its left
    EXPECT_EQ(rects.size(), 3);
    // By area, below is 1000 × 420 = 420000, right is 680 × 600 = 408000 and left is 50 × 600 =
    // 30000, so the strip below comes first.
    EXPECT_EQ(rects.first(), QRect(QPoint(0, 180), QPoint(999, 599))); // largest first
}

TEST(FreeSpace, SeveralObstaclesGiveOnlyMaximalRectanglesClearOfAll) {
    const QRect area(0, 0, 1920, 900);
    const QVector<QRect> obstacles{QRect(860, 300, 200, 200), QRect(100, 600, 300, 100),
                                   QRect(1500, 0, 100, 900)};
    const QVector<QRect> rects = free_space::freeRectangles(area, obstacles);
    ASSERT_FALSE(rects.isEmpty());
    expectClearOf(rects, obstacles);
    for (int i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(area.contains(rects[i]));
        for (int j = 0; j < rects.size(); ++j) {
            if (i != j) {
                EXPECT_FALSE(rects[j].contains(rects[i])) << i << " inside " << j;
            }
        }
    }
}

TEST(FreeSpace, ACoveredAreaHasNoFreeRectangle) {
    const QRect area(0, 0, 100, 100);
    EXPECT_TRUE(free_space::freeRectangles(area, {QRect(-5, -5, 200, 200)}).isEmpty());
    // A null QRect has no area, so even with no obstacles there is nothing to return.
    EXPECT_TRUE(free_space::freeRectangles(QRect(), {}).isEmpty());
}
