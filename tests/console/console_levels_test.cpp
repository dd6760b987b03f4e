#include "console/console_levels.h"
#include "draw/draw_state.h"
#include "draw/prize_settings.h"

#include <gtest/gtest.h>

namespace {

void define(PrizeSettings& settings, int level, const char* name, const char* quota,
            const char* perDraw) {
    settings.setLevelField(level, PrizeSettings::LevelField::Name, name);
    settings.setLevelField(level, PrizeSettings::LevelField::Quota, quota);
    settings.setLevelField(level, PrizeSettings::LevelField::PerDraw, perDraw);
}

} // namespace

TEST(ConsoleLevels, RowsForNamedLevelsWithPlacesLeftAndDesignatedStillToCome) {
    PrizeSettings settings;
    DrawState state;
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        define(settings, level, "", "", "");
    define(settings, 1, "A", "1", "1");
    define(settings, 3, "C", "5.9", "2"); // the whole part of the quota counts
    define(settings, 4, "D", "2", "1");
    settings.setDesignated(3, 0, "x"); // place 5
    settings.setDesignated(3, 2, "y"); // place 3
    settings.setDesignated(1, 1, "z"); // place 0 of a quota of 1: never drawn
    state.setDrawnCount(3, 3);
    state.setDrawnCount(4, 5); // more than the quota (the quota was lowered)

    const QList<console_levels::Row> rows = console_levels::rows(settings, state);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[0].designatedToCome, 0);
    EXPECT_EQ(rows[1].level, 3);
    EXPECT_EQ(rows[1].name, "C");
    EXPECT_EQ(rows[1].quota, 5);
    EXPECT_EQ(rows[1].perDraw, 2);
    EXPECT_EQ(rows[1].drawn, 3);
    EXPECT_EQ(rows[1].placesLeft, 2);
    EXPECT_EQ(rows[1].designatedToCome, 1); // place 3 is drawn, place 5 is to come
    EXPECT_EQ(rows[2].placesLeft, 0);
}

TEST(ConsoleLevels, NextLevelUpGoesTowardTheSpecialPrizeSkippingFullLevels) {
    auto row = [](int level, int placesLeft) {
        console_levels::Row r;
        r.level = level;
        r.placesLeft = placesLeft;
        return r;
    };
    const QList<console_levels::Row> rows{row(1, 1), row(2, 0), row(3, 4), row(5, 2), row(8, 0)};
    struct Case {
        int chosen;
        int expected;
    };
    const Case cases[] = {
        {0, 5},                 // none chosen: the lowest level with places (level 8 is full)
        {7, 5},                 // a text that names no listed level counts as none
        {5, 3}, {3, 1}, {1, 0}, // above the special prize there is nothing
        {8, 5}, {2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console_levels::nextLevelUp(rows, c.chosen), c.expected) << "from " << c.chosen;
    EXPECT_EQ(console_levels::nextLevelUp({}, 0), 0);
}
