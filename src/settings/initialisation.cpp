#include "settings/initialisation.h"

#include "config/config_file.h"
#include "draw/prize_settings.h"
#include "platform/conversions.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "platform/text_codec.h"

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

namespace initialisation {

namespace {

QByteArray line(const ConfigKey& key, const QByteArray& value) {
    return codec::cp(key.name) + '=' + value;
}

// Deletes the file when it exists; a file that stays is reported.
void removeFile(const EventFolder& folder, const QString& name, QStringList& failures) {
    const QString path = folder.path(name);
    if (files::fileExists(path) && !files::deleteFile(path))
        failures << QStringLiteral("%1: 无法删除").arg(path);
}

} // namespace

QByteArray freshConfigText(const InitialisationValues& values) {
    QList<QByteArray> lines;
    lines << '[' + codec::cp(keys::kMainTitle.section) + ']';
    for (int i = 0; i < 8; ++i)
        lines << line(keys::kLevelQuota[i], values.quotas[i]);
    for (int i = 0; i < 8; ++i)
        lines << line(keys::kLevelName[i], values.names[i]);
    for (int i = 0; i < 8; ++i)
        lines << line(keys::kLevelPerDraw[i], values.perDraw[i]);
    lines << line(keys::kMainTitle, values.mainTitle);
    lines << line(keys::kSubtitle, values.subtitle);
    return lines.join("\r\n");
}

bool resetEventFolder(const EventFolder& folder, ConfigFile& config,
                      const InitialisationValues& values, const QStringList& extraFiles,
                      QString* error) {
    QStringList failures;
    auto report = [&] {
        if (error)
            *error = failures.join(QLatin1Char('\n'));
        return failures.isEmpty();
    };

    // Replacing peizhi.a atomically stands for deleting it and writing it anew.
    QString reason;
    if (!files::writeFileBytes(config.path(), freshConfigText(values), &reason)) {
        failures << reason;
        return report();
    }
    const std::pair<ConfigKey, QByteArray> options[] = {
        {keys::kScrollSpeed, values.scrollSpeed},
        {keys::kAllowRepeats, conv::boolToText(values.allowRepeats)},
        {keys::kPictureWidth, values.pictureWidth},
        {keys::kPictureHeight, values.pictureHeight},
        {keys::kHideButtons, conv::boolToText(values.hideButtons)},
        {keys::kMaskEnabled, conv::boolToText(values.maskEnabled)},
        {keys::kMaskLeft, values.maskLeft},
        {keys::kMaskRight, values.maskRight},
        {keys::kMaskChars, values.maskChars}};
    for (const auto& [key, value] : options) {
        if (!config.write(key, value, &reason)) {
            failures << reason;
            return report();
        }
    }

    removeFile(folder, QStringLiteral("\\进度.txt"), failures);
    removeFile(folder, QStringLiteral("\\抽奖结果.txt"), failures);
    removeFile(folder, event_files::backgroundBackup(), failures);
    for (const QString& name : extraFiles)
        removeFile(folder, name, failures);
    const QString background = folder.path(event_files::background());
    const QString backup = folder.path(event_files::backgroundBackup());
    if (files::fileExists(background) && !files::moveFile(background, backup))
        failures << QStringLiteral("%1: 无法改名为 %2").arg(background, backup);
    return report();
}

} // namespace initialisation
