/*
 * Plans and makes dated copies of the event's record files before an initialisation. plannedCopies
 * pairs each record file that exists with a target named by copyName, numbering the target when
 * that name is taken; keep then copies the pairs in that order.
 */
#include "settings/records_copy.h"

#include "draw/results_log.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"

namespace records_copy {

QString copyName(const QString& relativeName, const QDateTime& when) {
    const qsizetype dot = relativeName.lastIndexOf(QLatin1Char('.'));
    // The dot > 0 test keeps a name whose only dot is its first character whole, with no suffix.
    const QString stem = dot > 0 ? relativeName.left(dot) : relativeName;
    const QString suffix = dot > 0 ? relativeName.mid(dot) : QString();
    return stem + QStringLiteral("-初始化前-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           suffix;
}

QList<Copy> plannedCopies(const EventFolder& folder, const QDateTime& when) {
    QList<Copy> copies;
    for (const QString& name :
         {event_files::results(), event_files::progress(), event_files::configuration()}) {
        const QString source = folder.path(name);
        if (!files::fileExists(source))
            continue;
        const QString copy = copyName(name, when);
        const qsizetype dot = copy.lastIndexOf(QLatin1Char('.'));
        QString target = folder.path(copy);
        // Numbers start at 2 and count up until the target does not exist, and each number goes in
        // before the suffix.
        for (int n = 2; files::fileExists(target); ++n)
            target = folder.path(copy.left(dot) + QStringLiteral("-%1").arg(n) + copy.mid(dot));
        copies.append({source, target});
    }
    return copies;
}

bool keep(const QList<Copy>& copies, QString* error) {
    for (const Copy& copy : copies) {
        QString reason;
        if (!files::copyFile(copy.source, copy.target, &reason)) {
            if (error)
                *error = QStringLiteral("无法另存为 %1：%2").arg(copy.target, reason);
            return false;
        }
    }
    return true;
}

int winnerCount(const QByteArray& resultsText) {
    return int(ResultsLog::winnerLines(resultsText).size());
}

} // namespace records_copy
