#pragma once

#include "participants/list_import.h"

#include <QList>
#include <QString>

// The lines of the import report about the sheet rather than the entries: the titles row
// and what was skipped above it, hidden rows, formulas without a stored result, numbers too
// long to keep, invisible characters removed.
namespace list_import_sheet_report {

QString text(const list_import::Choice& choice, const list_import::Outcome& outcome);

// "第 3–40、45 行" from ascending row numbers.
QString rowRanges(const QList<int>& rows);

} // namespace list_import_sheet_report
