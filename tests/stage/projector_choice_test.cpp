#include "stage/projector_choice.h"

#include <gtest/gtest.h>

TEST(ProjectorChoice, TheLargestScreenOtherThanThePrimaryIsTheStage) {
    struct Case {
        QList<QSize> sizes;
        int primary;
        int expected;
    };
    const Case cases[] = {
        {{{1920, 1080}}, 0, 0},                            // one screen
        {{{1366, 768}, {1920, 1080}}, 0, 1},               // laptop and projector
        {{{1920, 1080}, {1366, 768}}, 1, 0},               // the primary listed second
        {{{2560, 1440}, {1280, 800}}, 0, 1},               // a smaller projector still
        {{{1920, 1080}, {1920, 1080}}, 0, 1},              // a tie: not the primary
        {{{1280, 800}, {1024, 768}, {1920, 1080}}, 0, 2},  // the larger of two others
        {{{1280, 800}, {1920, 1080}, {1920, 1080}}, 0, 1}, // equal others: the first
        {{}, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(projector_choice::defaultStageScreen(c.sizes, c.primary), c.expected);
}
