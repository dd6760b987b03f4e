#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class EventFolder;

// The event's records kept beside it before an initialisation removes them: the results log,
// the saved pool and peizhi.a (which holds the drawn counts) are copied to
// "<name>-初始化前-<yyyyMMdd-HHmmss><suffix>", so a wrong key never loses an evening's winners.
namespace records_copy {

// The copy's relative name: "\抽奖结果.txt" -> "\抽奖结果-初始化前-20240101-120000.txt".
QString copyName(const QString& relativeName, const QDateTime& when);

struct Copy {
    QString source; // full paths
    QString target;
};
// The copies of the records that exist now, in the order they are made. A target that exists
// already (a second initialisation within the same second) gets "-2", "-3", … before its suffix.
QList<Copy> plannedCopies(const EventFolder& folder, const QDateTime& when);

// Makes the copies. On failure returns false with the reason in error; copies made so far stay.
bool keep(const QList<Copy>& copies, QString* error);

// How many winners a results text records (forfeit lines are no winners).
int winnerCount(const QByteArray& resultsText);

} // namespace records_copy
