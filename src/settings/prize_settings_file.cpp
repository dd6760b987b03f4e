/*
 * Moves the prize settings between PrizeSettings and the config file. The apply functions each
 * read their keys and push them into PrizeSettings, or into DrawState for the scroll delay.
 * Several of them apply values only when a guarding key is stored, so the current values survive
 * otherwise. The write functions go the other way. An initialisation takes a snapshot of the
 * settings and titles with InitialisationValues::from, builds the new file's text with
 * freshConfigText, then adds the remaining options key by key with writeInitialOptions.
 */
#include "settings/prize_settings_file.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/conversions.h"
#include "platform/text_codec.h"
#include "settings/setting_text.h"

// Level numbers are 1-based in PrizeSettings and the arrays are 0-based, so level 1 lands at index
// 0; the two titles come from the caller, not from settings.
InitialisationValues InitialisationValues::from(const PrizeSettings& settings,
                                                const QByteArray& mainTitle,
                                                const QByteArray& subtitle) {
    using Option = PrizeSettings::Option;
    using Flag = PrizeSettings::Flag;
    InitialisationValues values;
    for (int level = 1; level <= PrizeSettings::kLevels; ++level) {
        values.names[level - 1] = settings.name(level);
        values.quotas[level - 1] = settings.quota(level);
        values.perDraw[level - 1] = settings.perDraw(level);
    }
    values.mainTitle = mainTitle;
    values.subtitle = subtitle;
    values.scrollSpeed = settings.option(Option::ScrollSpeed);
    values.allowRepeats = settings.flag(Flag::AllowRepeats);
    values.pictureWidth = settings.option(Option::PictureWidth);
    values.pictureHeight = settings.option(Option::PictureHeight);
    values.hideButtons = settings.flag(Flag::HideButtons);
    values.maskEnabled = settings.flag(Flag::MaskEnabled);
    values.maskLeft = settings.option(Option::MaskLeft);
    values.maskRight = settings.option(Option::MaskRight);
    values.maskChars = settings.option(Option::MaskChars);
    return values;
}

namespace prize_settings_file {
namespace {

using Flag = PrizeSettings::Flag;
using Option = PrizeSettings::Option;
using Field = PrizeSettings::LevelField;

constexpr int kDefaultScrollDelayMs = 30;

// True only on an exact match with boolToText(true); an empty or any other stored text reads as
// false.
bool isTrue(const QByteArray& stored) {
    return stored == conversions::boolToText(true);
}

QByteArray line(const ConfigKey& key, const QByteArray& value) {
    return codec::cp(key.name) + '=' + value;
}

// Writes one key and remembers the first failure, so one message can name it.
class KeyWriter {
  public:
    explicit KeyWriter(ConfigFile& config) : m_config(config) {}
    // Only the first failure is kept, and later keys are still written after it; a failure that
    // gives no message records the file path instead.
    void text(const ConfigKey& key, const QByteArray& value) {
        QString error;
        if (!m_config.write(key, value, &error) && m_error.isEmpty())
            m_error = error.isEmpty() ? m_config.path() : error;
    }
    void boolean(const ConfigKey& key, bool value) { text(key, conversions::boolToText(value)); }
    QString error() const { return m_error; }

  private:
    ConfigFile& m_config;
    QString m_error;
};
} // namespace

// RowMode can only be switched on here, while DisableEffects is set either way; AutoStop keeps its
// current value when its key is empty or missing.
void applyDisplayOptions(const ConfigFile& config, PrizeSettings& settings) {
    // Anything but "真" leaves the row display as designed.
    if (isTrue(config.read(keys::kRowMode)))
        settings.setFlag(Flag::RowMode, true);
    settings.setFlag(Flag::DisableEffects, isTrue(config.read(keys::kDisableEffects)));
    const QByteArray autoStop = config.read(keys::kAutoStop);
    if (!autoStop.isEmpty())
        settings.setOption(Option::AutoStop, autoStop);
}

// The three mask values move together, guarded by the left one: once the left value is stored, an
// empty right value or character set still overwrites what settings held.
void applyMasking(const ConfigFile& config, PrizeSettings& settings) {
    settings.setFlag(Flag::MaskEnabled, isTrue(config.read(keys::kMaskEnabled)));
    const QByteArray left = config.read(keys::kMaskLeft);
    if (left.isEmpty())
        return;
    settings.setOption(Option::MaskLeft, left);
    settings.setOption(Option::MaskRight, config.read(keys::kMaskRight));
    settings.setOption(Option::MaskChars, config.read(keys::kMaskChars));
}

// Each of three slots for every level is set; an empty or missing key decodes to empty text.
void applyDesignatedWinners(const ConfigFile& config, PrizeSettings& settings) {
    for (int slot = 0; slot < 3; ++slot)
        for (int level = 1; level <= PrizeSettings::kLevels; ++level)
            settings.setDesignated(
                level, slot, DecodeSettingText(config.read(keys::kDesignated[slot][level - 1])));
}

bool applyDrawOptions(const ConfigFile& config, PrizeSettings& settings, DrawState& state) {
    // The first level's key guards all of them: when it is empty the counts already in settings
    // stay, and when it is stored a missing key for another level empties that level.
    if (!config.read(keys::kLevelPerDraw[0]).isEmpty()) {
        for (int level = 1; level <= PrizeSettings::kLevels; ++level)
            settings.setLevelField(level, Field::PerDraw,
                                   config.read(keys::kLevelPerDraw[level - 1]));
    }

    // Without a stored speed only the delay is reset and the speed option stays as it was; with
    // one, the same text sets both the delay, through textToInt, and the option.
    const QByteArray speed = config.read(keys::kScrollSpeed);
    if (speed.isEmpty()) {
        state.setScrollDelay(kDefaultScrollDelayMs);
    } else {
        state.setScrollDelay(conversions::textToInt(speed));
        settings.setOption(Option::ScrollSpeed, speed);
    }

    settings.setFlag(Flag::AllowRepeats, isTrue(config.read(keys::kAllowRepeats)));
    const bool hideButtons = isTrue(config.read(keys::kHideButtons));
    settings.setFlag(Flag::HideButtons, hideButtons);
    return hideButtons;
}

// There is no guard here: every key is applied, so an absent quota or name empties that field.
void applyLevels(const ConfigFile& config, PrizeSettings& settings) {
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        settings.setLevelField(level, Field::Quota, config.read(keys::kLevelQuota[level - 1]));
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        settings.setLevelField(level, Field::Name, config.read(keys::kLevelName[level - 1]));
}

// The returned size always comes from the settings, so with no stored width it gives the values
// already there.
QSize applyPictureSize(const ConfigFile& config, PrizeSettings& settings) {
    const QByteArray width = config.read(keys::kPictureWidth);
    if (!width.isEmpty()) {
        settings.setOption(Option::PictureWidth, width);
        settings.setOption(Option::PictureHeight, config.read(keys::kPictureHeight));
    }
    return QSize(conversions::textToInt(settings.option(Option::PictureWidth)),
                 conversions::textToInt(settings.option(Option::PictureHeight)));
}

// Every value is written exactly as typed; nothing is validated.
QString writePanelValues(ConfigFile& config, const PrizeSettings& settings) {
    // Every key is attempted even after a failure, and only the first failure is returned.
    KeyWriter write(config);
    write.text(keys::kAutoStop, settings.option(Option::AutoStop));
    for (int i = 0; i < PrizeSettings::kLevels; ++i)
        write.text(keys::kLevelQuota[i], settings.quota(i + 1));
    write.text(keys::kScrollSpeed, settings.option(Option::ScrollSpeed));
    for (int i = 0; i < PrizeSettings::kLevels; ++i)
        write.text(keys::kLevelName[i], settings.name(i + 1));
    for (int i = 0; i < PrizeSettings::kLevels; ++i)
        write.text(keys::kLevelPerDraw[i], settings.perDraw(i + 1));
    write.boolean(keys::kAllowRepeats, settings.flag(Flag::AllowRepeats));
    write.text(keys::kPictureWidth, settings.option(Option::PictureWidth));
    write.text(keys::kPictureHeight, settings.option(Option::PictureHeight));
    return write.error();
}

void writeMasking(ConfigFile& config, const PrizeSettings& settings, bool enabled) {
    config.writeBool(keys::kMaskEnabled, enabled);
    config.write(keys::kMaskLeft, settings.option(Option::MaskLeft));
    config.write(keys::kMaskRight, settings.option(Option::MaskRight));
    config.write(keys::kMaskChars, settings.option(Option::MaskChars));
}

// The section comes from the main-title key. The lines are the header, the quotas, the names, the
// per-draw counts, then the main title and the subtitle, so eight levels give 27 lines joined by
// 26 CR LF pairs.
QByteArray freshConfigText(const InitialisationValues& values) {
    QList<QByteArray> lines;
    lines << '[' + codec::cp(keys::kMainTitle.section) + ']';
    for (int i = 0; i < PrizeSettings::kLevels; ++i)
        lines << line(keys::kLevelQuota[i], values.quotas[i]);
    for (int i = 0; i < PrizeSettings::kLevels; ++i)
        lines << line(keys::kLevelName[i], values.names[i]);
    for (int i = 0; i < PrizeSettings::kLevels; ++i)
        lines << line(keys::kLevelPerDraw[i], values.perDraw[i]);
    lines << line(keys::kMainTitle, values.mainTitle);
    lines << line(keys::kSubtitle, values.subtitle);
    return lines.join("\r\n");
}

// Keys are written in table order, and earlier keys stay written when a later one fails; booleans
// go through boolToText, matching what isTrue compares against.
bool writeInitialOptions(ConfigFile& config, const InitialisationValues& values, QString* reason) {
    const std::pair<ConfigKey, QByteArray> options[] = {
        {keys::kScrollSpeed, values.scrollSpeed},
        {keys::kAllowRepeats, conversions::boolToText(values.allowRepeats)},
        {keys::kPictureWidth, values.pictureWidth},
        {keys::kPictureHeight, values.pictureHeight},
        {keys::kHideButtons, conversions::boolToText(values.hideButtons)},
        {keys::kMaskEnabled, conversions::boolToText(values.maskEnabled)},
        {keys::kMaskLeft, values.maskLeft},
        {keys::kMaskRight, values.maskRight},
        {keys::kMaskChars, values.maskChars}};
    for (const auto& [key, value] : options) {
        if (!config.write(key, value, reason))
            return false;
    }
    return true;
}

} // namespace prize_settings_file
