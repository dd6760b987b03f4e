/*
 * Round-trip tests for prize_settings_file. Settings are written to a ConfigFile in a temporary
 * event folder, then read back into a fresh PrizeSettings and a DrawState through the apply
 * functions, and every field is compared. The first test covers the panel's save path, which is
 * writePanelValues followed by writeMasking. The second test covers initialisation:
 * freshConfigText becomes the whole file, and writeInitialOptions then writes into it. Both tests
 * read back in the same order: applyMasking, applyDrawOptions, applyLevels.
 */
#include "config/config_file.h"
#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"
#include "settings/prize_settings_file.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>

namespace {

using Field = PrizeSettings::LevelField;
using Option = PrizeSettings::Option;
using Flag = PrizeSettings::Flag;

// Settings as an operator leaves them in the panel: every level, option and switch differs
// from the designed values, so a key that is written but read back elsewhere shows.
void fillAsAnOperator(PrizeSettings& settings) {
    // Within a level the quota and the per-draw count can never match, because level * 3 equals
    // level + 1 for no whole level. For example, level 2 gets quota 6 and per-draw 3, so a swapped
    // key shows.
    for (int level = 1; level <= PrizeSettings::kLevels; ++level) {
        // Each name joins a codec::cp text with its level number, so every level's name differs
        // and carries non-ASCII bytes through the file.
        settings.setLevelField(level, Field::Name, codec::cp("奖项") + QByteArray::number(level));
        settings.setLevelField(level, Field::Quota, QByteArray::number(level * 3));
        settings.setLevelField(level, Field::PerDraw, QByteArray::number(level + 1));
    }
    // Both tests expect this 45 back as DrawState::scrollDelay(), so the option must land in the
    // draw state rather than only in the settings.
    settings.setOption(Option::ScrollSpeed, "45");
    settings.setOption(Option::PictureWidth, "320");
    settings.setOption(Option::PictureHeight, "240");
    settings.setOption(Option::MaskLeft, "4");
    settings.setOption(Option::MaskRight, "7");
    // A full-width mask character checks that a multi-byte option value survives the file.
    settings.setOption(Option::MaskChars, codec::cp("＊"));
    settings.setFlag(Flag::AllowRepeats, true);
}

// Each test gets its own temporary folder, and config points at peizhi.a inside it, the one file
// that both the writers and the readers use.
struct PrizeSettingsFileTest : ::testing::Test {
    TempEventFolder folder;
    ConfigFile config{folder.path("/peizhi.a")};
};

} // namespace

TEST_F(PrizeSettingsFileTest, WhatThePanelSavesIsWhatTheNextStartReads) {
    PrizeSettings saved;
    fillAsAnOperator(saved);
    // writePanelValues returns an empty QString on success, so any non-empty result is the failure
    // text, which the assertion prints.
    ASSERT_EQ(prize_settings_file::writePanelValues(config, saved), QString());
    // The third argument comes back as Flag::MaskEnabled, which fillAsAnOperator never sets on
    // saved.
    prize_settings_file::writeMasking(config, saved, true);

    PrizeSettings read;
    DrawState state;
    prize_settings_file::applyMasking(config, read);
    prize_settings_file::applyDrawOptions(config, read, state);
    prize_settings_file::applyLevels(config, read);
    // applyPictureSize returns the size instead of leaving it in read; 320 by 240 comes from the
    // PictureWidth and PictureHeight options.
    const QSize pictureSize = prize_settings_file::applyPictureSize(config, read);

    for (int level = 1; level <= PrizeSettings::kLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(read.name(level), saved.name(level));
        EXPECT_EQ(read.quota(level), saved.quota(level));
        EXPECT_EQ(read.perDraw(level), saved.perDraw(level));
    }
    EXPECT_EQ(state.scrollDelay(), 45);
    EXPECT_TRUE(read.flag(Flag::AllowRepeats));
    EXPECT_TRUE(read.flag(Flag::MaskEnabled));
    for (const Option option : {Option::MaskLeft, Option::MaskRight, Option::MaskChars})
        EXPECT_EQ(read.option(option), saved.option(option));
    EXPECT_EQ(pictureSize, QSize(320, 240));
}

TEST_F(PrizeSettingsFileTest, WhatAnInitialisationWritesIsWhatTheNextStartReads) {
    PrizeSettings kept;
    fillAsAnOperator(kept);
    kept.setFlag(Flag::HideButtons, true);
    kept.setFlag(Flag::MaskEnabled, true);
    const InitialisationValues values =
        InitialisationValues::from(kept, codec::cp("主标题"), codec::cp("副标题"));
    // The fresh config text replaces the whole file before writeInitialOptions writes into it.
    folder.writeFile("/peizhi.a", prize_settings_file::freshConfigText(values));
    QString reason;
    // writeInitialOptions reports failure through its bool and puts the explanation in reason,
    // which the assertion prints.
    ASSERT_TRUE(prize_settings_file::writeInitialOptions(config, values, &reason))
        << reason.toStdString();

    PrizeSettings read;
    DrawState state;
    prize_settings_file::applyMasking(config, read);
    // applyDrawOptions returns the hide-buttons switch rather than setting it in read, so
    // HideButtons is checked through this value.
    const bool hideButtons = prize_settings_file::applyDrawOptions(config, read, state);
    prize_settings_file::applyLevels(config, read);
    for (int level = 1; level <= PrizeSettings::kLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(read.name(level), kept.name(level));
        EXPECT_EQ(read.quota(level), kept.quota(level));
        EXPECT_EQ(read.perDraw(level), kept.perDraw(level));
    }
    EXPECT_TRUE(hideButtons);
    EXPECT_TRUE(read.flag(Flag::MaskEnabled));
    EXPECT_EQ(read.option(Option::MaskChars), kept.option(Option::MaskChars));
    EXPECT_EQ(state.scrollDelay(), 45);
}
