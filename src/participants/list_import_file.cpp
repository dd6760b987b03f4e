/*
 * Checks whether an event folder shows that a draw has started, and writes an imported list into
 * that folder. startedReason looks at the results file, the progress file, the recovery file and
 * the drawn counts in the configuration, in that order, and returns the first reason it finds.
 * refusalText wraps that reason for the operator. write keeps any existing list under a fresh
 * timestamped name and deletes the old imported-columns record. It then writes the new list and,
 * when asked, the new record.
 */
#include "participants/list_import_file.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"

#include <QFileInfo>

namespace list_import_file {
namespace {

bool hasText(const QByteArray& bytes) {
    return !bytes.trimmed().isEmpty();
}

// A name beside the list that no earlier import has taken.
QString freeBackupName(const EventFolder& folder, const QDateTime& now) {
    // The stamp has a resolution of one second, so two imports in the same second produce the same
    // name. The loop then tries the stamp with -2 appended, then -3, until it finds a name that no
    // file uses.
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = event_files::participantListBeforeImport(stamp);
    for (int n = 2; files::fileExists(folder.path(name)); ++n)
        name = event_files::participantListBeforeImport(stamp + QStringLiteral("-%1").arg(n));
    return name;
}

} // namespace

std::optional<QString> startedReason(const EventFolder& folder) {
    // A results file that holds only whitespace counts as empty, so it does not stop an import.
    if (hasText(files::readFileBytes(folder.path(event_files::results()))))
        return QStringLiteral("抽奖结果文件中已有中奖记录");
    if (files::fileExists(folder.path(event_files::progress())))
        return QStringLiteral("已保存了抽奖进度（进度.txt）");
    if (files::fileExists(folder.path(event_files::recoveryState())))
        return QStringLiteral("有一次未正常结束的抽奖的恢复记录");
    const ConfigFile config(folder.path(event_files::configuration()));
    // Each drawn-count key is read in turn, and the first positive value ends the check.
    for (const ConfigKey& key : keys::kDrawnCount) {
        if (config.readInt(key) > 0)
            return QStringLiteral("配置文件中记录了已抽取的人数");
    }
    return std::nullopt;
}

QString refusalText(const QString& reason) {
    return QStringLiteral("抽奖已经开始（%1），不能再导入参与名单。\r\n\r\n"
                          "请先进行“软件初始化”，再导入新的参与名单。")
        .arg(reason);
}

bool write(const EventFolder& folder, const list_import::Outcome& outcome, bool withColumns,
           const QDateTime& now, Written* written, QString* error) {
    const QString list = folder.path(event_files::participantList());
    if (files::fileExists(list)) {
        const QString kept = freeBackupName(folder, now);
        // The old list is copied, not moved, so it stays in place until the new bytes replace it.
        // If the copy fails, the function returns before anything has changed, and copyFile has
        // set error.
        if (!files::copyFile(list, folder.path(kept), error))
            return false;
        if (written)
            written->keptList = QFileInfo(folder.path(kept)).fileName();
    }
    // The old record goes first: it describes the old list, never the new one.
    const QString record = folder.path(event_files::importedColumns());
    // If the delete fails, nothing has been written yet, so the old list and the old record still
    // match each other.
    if (files::fileExists(record) && !files::deleteFile(record)) {
        *error = QStringLiteral("无法删除旧的列记录：%1").arg(record);
        return false;
    }
    if (!files::writeFileBytes(list, outcome.listBytes, error))
        return false;
    // When withColumns is false, the record stays deleted, which matches a plain text list that
    // has no columns.
    return !withColumns || files::writeFileBytes(record, outcome.columnsRecord, error);
}

} // namespace list_import_file
