/*
 * Sets up a new event in a folder that exists and holds no event yet. The participant list is
 * written first, then the default settings. Both entry points follow the same order and share the
 * settings writer. When the settings cannot be written, the files already written are deleted
 * again, so a later attempt does not find a half-made event and stop at AlreadyAnEvent.
 */
#include "event/new_event.h"

#include "config/config_file.h"
#include "draw/list_signature.h"
#include "draw/prize_settings.h"
#include "participants/list_import_file.h"
#include "participants/list_text.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "settings/initialisation.h"
#include "settings/titles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace new_event {

// A default-constructed PrizeSettings carries the designed values. The same default title text is
// passed for both titles.
bool writeDefaultSettings(const EventFolder& folder, QString* error) {
    // The settings as an initialisation leaves them, taken from the designed panel.
    const PrizeSettings designed;
    const auto values =
        InitialisationValues::from(designed, titles::defaultText(), titles::defaultText());
    ConfigFile config(folder.path(event_files::configuration()));
    return initialisation::resetEventFolder(folder, config, values, {}, error);
}

Outcome create(const QString& dir, const QString& listPath, QString* error) {
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return Outcome::Failed;
    };
    if (!QFileInfo(dir).isDir())
        return fail(QStringLiteral("%1: 文件夹不存在").arg(dir));
    // Returned without touching error, so callers should read error only on Failed.
    if (EventFolder::holdsEvent(dir))
        return Outcome::AlreadyAnEvent;
    QFile listFile(listPath);
    if (!listFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: 无法读取（%2）").arg(listPath, listFile.errorString()));
    const QByteArray bytes = listFile.readAll();
    // Checked on the raw bytes before any text conversion, so a binary file is refused with its
    // own reason and never reaches the converter.
    if (const auto reason = list_signature::binaryReason(bytes))
        return fail(QStringLiteral("%1: %2").arg(listPath, *reason));
    const QByteArray list = list_text::forEvent(bytes);
    // trimmed() drops all whitespace, so a file of blank lines or CR LF only counts as empty.
    if (list.trimmed().isEmpty())
        return fail(QStringLiteral("%1: 名单中没有任何号码").arg(listPath));

    const EventFolder folder(dir);
    const QString listTarget = folder.path(event_files::participantList());
    QString reason;
    if (!files::writeFileBytes(listTarget, list, &reason))
        return fail(reason);
    // Both files are deleted on failure, because the folder counts as an event once it holds
    // either of them.
    if (!writeDefaultSettings(folder, &reason)) {
        files::deleteFile(listTarget);
        files::deleteFile(folder.path(event_files::configuration()));
        return fail(reason);
    }
    return Outcome::Created;
}

Outcome createFromImport(const QString& dir, const list_import::Outcome& list, bool withColumns,
                         QString* error) {
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return Outcome::Failed;
    };
    if (!QFileInfo(dir).isDir())
        return fail(QStringLiteral("%1: 文件夹不存在").arg(dir));
    if (EventFolder::holdsEvent(dir))
        return Outcome::AlreadyAnEvent;
    const EventFolder folder(dir);
    QString reason;
    if (!list_import_file::write(folder, list, withColumns, QDateTime::currentDateTime(), nullptr,
                                 &reason))
        return fail(reason);
    // All three names are deleted whether or not withColumns caused the columns record to be
    // written.
    if (!writeDefaultSettings(folder, &reason)) {
        for (const QString& name : {event_files::participantList(), event_files::importedColumns(),
                                    event_files::configuration()})
            files::deleteFile(folder.path(name));
        return fail(reason);
    }
    return Outcome::Created;
}

} // namespace new_event
