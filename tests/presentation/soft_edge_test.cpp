#include "presentation/soft_edge.h"

#include <gtest/gtest.h>

TEST(SoftEdge, SparksFadeOverABandAroundTheKeptRectangles) {
    const QVector<QRect> names{QRect(100, 100, 200, 50), QRect(100, 300, 200, 50)};
    struct Case {
        float x, y, strength;
    };
    for (const Case& c :
         {Case{150, 120, 0.0f},                                       // on a name
          Case{100, 100, 0.0f},                                       // on its corner
          Case{300 + 24, 120, 0.5f},                                  // half the band to the right
          Case{200, 100 - 12, 0.25f}, Case{300 + 30, 150 + 40, 1.0f}, // 50 px from the corner
          Case{200, 225, 1.0f}, // between the two, 75 px from each
          Case{600, 600, 1.0f}}) {
        EXPECT_NEAR(soft_edge::strength(names, c.x, c.y), c.strength, 0.01f) << c.x << "," << c.y;
    }
    EXPECT_EQ(soft_edge::strength({}, 150, 120), 1.0f);
}
