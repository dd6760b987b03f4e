#pragma once

#include "participants/list_import.h"

#include <QDateTime>
#include <QString>
#include <optional>

class EventFolder;

// Writing an imported list into an event folder, which is allowed only before the event has
// started: an import replaces the pool, and winners, saved progress or a recovery record
// would then refer to entries that are gone.
namespace list_import_file {

// Why the event counts as started (winners in the results file, saved progress, a recovery
// record, drawn counts in peizhi.a); nothing when an import may go ahead.
std::optional<QString> startedReason(const EventFolder& folder);
// The refusal shown to the operator: the reason, and that initialisation comes first.
QString refusalText(const QString& reason);

struct Written {
    QString keptList; // the file name the replaced list was kept under; empty when none
};

// The new participant list replaces 抽奖号码库.txt atomically; an existing list is first
// kept as 抽奖号码库-<yyyyMMdd-HHmmss>.txt. withColumns: the imported-columns record is
// written beside it; otherwise (a plain text list) a record left by an earlier import is
// removed, since it would describe another list. On failure returns false with the reason.
bool write(const EventFolder& folder, const list_import::Outcome& outcome, bool withColumns,
           const QDateTime& now, Written* written, QString* error);

} // namespace list_import_file
