/*
 * Resets an event folder. It writes a fresh peizhi.a and the initial options, then deletes the
 * progress, results and backup files and any extra names, and renames the background to the
 * backup. A failed configuration write stops at once; the file steps keep going and gather every
 * failure into one message.
 */
#include "settings/initialisation.h"

#include "config/config_file.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"

namespace initialisation {

namespace {

// Deletes the file when it exists; a file that stays is reported.
void removeFile(const EventFolder& folder, const QString& name, QStringList& failures) {
    const QString path = folder.path(name);
    if (files::fileExists(path) && !files::deleteFile(path))
        failures << QStringLiteral("%1: 无法删除").arg(path);
}

} // namespace

bool resetEventFolder(const EventFolder& folder, ConfigFile& config,
                      const InitialisationValues& values, const QStringList& extraFiles,
                      QString* error) {
    QStringList failures;
    // Joins the failures with newlines into error; returns true only when there are none.
    auto report = [&] {
        if (error)
            *error = failures.join(QLatin1Char('\n'));
        return failures.isEmpty();
    };

    // Replacing peizhi.a atomically stands for deleting it and writing it anew.
    QString reason;
    if (!files::writeFileBytes(config.path(), prize_settings_file::freshConfigText(values),
                               &reason)) {
        failures << reason;
        return report();
    }
    if (!prize_settings_file::writeInitialOptions(config, values, &reason)) {
        failures << reason;
        return report();
    }

    removeFile(folder, event_files::progress(), failures);
    removeFile(folder, event_files::results(), failures);
    // The old backup is deleted before the background is moved onto its name.
    removeFile(folder, event_files::backgroundBackup(), failures);
    for (const QString& name : extraFiles)
        removeFile(folder, name, failures);
    const QString background = folder.path(event_files::background());
    const QString backup = folder.path(event_files::backgroundBackup());
    // A missing background is skipped. A failed rename is reported, but the steps before it stand.
    if (files::fileExists(background) && !files::moveFile(background, backup))
        failures << QStringLiteral("%1: 无法改名为 %2").arg(background, backup);
    return report();
}

} // namespace initialisation
