#include "app/startup_settings.h"

#include "config/config_file.h"
#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/conversions.h"
#include "platform/text_codec.h"
#include "settings/setting_text.h"

namespace startup_settings {
namespace {

using Flag = PrizeSettings::Flag;
using Option = PrizeSettings::Option;
using Field = PrizeSettings::LevelField;

constexpr int kDefaultScrollDelayMs = 30;

bool isTrue(const QByteArray& stored) {
    return stored == conv::boolToText(true);
}

} // namespace

void applyDisplayOptions(const ConfigFile& config, PrizeSettings& settings) {
    // Anything but "真" leaves the row display as designed.
    if (isTrue(config.read(keys::kRowMode)))
        settings.setFlag(Flag::RowMode, true);
    settings.setFlag(Flag::DisableEffects, isTrue(config.read(keys::kDisableEffects)));
    const QByteArray autoStop = config.read(keys::kAutoStop);
    if (!autoStop.isEmpty())
        settings.setOption(Option::AutoStop, autoStop);
}

void applyMasking(const ConfigFile& config, PrizeSettings& settings) {
    settings.setFlag(Flag::MaskEnabled, isTrue(config.read(keys::kMaskEnabled)));
    const QByteArray left = config.read(keys::kMaskLeft);
    if (left.isEmpty())
        return;
    settings.setOption(Option::MaskLeft, left);
    settings.setOption(Option::MaskRight, config.read(keys::kMaskRight));
    settings.setOption(Option::MaskChars, config.read(keys::kMaskChars));
}

void applyDesignatedWinners(const ConfigFile& config, PrizeSettings& settings) {
    for (int slot = 0; slot < 3; ++slot)
        for (int level = 1; level <= PrizeSettings::kLevels; ++level)
            settings.setDesignated(
                level, slot, DecodeSettingText(config.read(keys::kDesignated[slot][level - 1])));
}

bool applyDrawOptions(const ConfigFile& config, PrizeSettings& settings, DrawState& state) {
    if (!config.read(keys::kLevelPerDraw[0]).isEmpty()) {
        for (int level = 1; level <= PrizeSettings::kLevels; ++level)
            settings.setLevelField(level, Field::PerDraw,
                                   config.read(keys::kLevelPerDraw[level - 1]));
    }

    const QByteArray speed = config.read(keys::kScrollSpeed);
    if (speed.isEmpty()) {
        state.setScrollDelay(kDefaultScrollDelayMs);
    } else {
        state.setScrollDelay(conv::textToInt(speed));
        settings.setOption(Option::ScrollSpeed, speed);
    }

    settings.setFlag(Flag::AllowRepeats, isTrue(config.read(keys::kAllowRepeats)));
    const bool hideButtons = isTrue(config.read(keys::kHideButtons));
    settings.setFlag(Flag::HideButtons, hideButtons);
    return hideButtons;
}

void applyLevels(const ConfigFile& config, PrizeSettings& settings) {
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        settings.setLevelField(level, Field::Quota, config.read(keys::kLevelQuota[level - 1]));
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        settings.setLevelField(level, Field::Name, config.read(keys::kLevelName[level - 1]));
}

bool backgroundMusicOn(const ConfigFile& config) {
    return config.read(keys::kBackgroundMusic) != conv::boolToText(false);
}

QSize applyPictureSize(const ConfigFile& config, PrizeSettings& settings) {
    const QByteArray width = config.read(keys::kPictureWidth);
    if (!width.isEmpty()) {
        settings.setOption(Option::PictureWidth, width);
        settings.setOption(Option::PictureHeight, config.read(keys::kPictureHeight));
    }
    return QSize(conv::textToInt(settings.option(Option::PictureWidth)),
                 conv::textToInt(settings.option(Option::PictureHeight)));
}

std::optional<StoredFont> storedFont(const ConfigFile& config, const keys::FontKeys& fontKeys) {
    const QByteArray colour = config.read(fontKeys.colour);
    if (colour.isEmpty())
        return std::nullopt;
    StoredFont font;
    font.face = config.read(fontKeys.face);
    font.pointSize = conv::textToInt(config.read(fontKeys.size));
    font.colour = quint32(conv::textToInt(colour));
    return font;
}

} // namespace startup_settings
