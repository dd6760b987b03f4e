#pragma once

#include "results/results_table.h"

#include <QString>

// The results table as an Excel workbook (libxlsxwriter): one sheet "抽奖结果", the header row
// in bold and frozen, each column as wide as its widest text, the winner's number as a
// number and every other cell as text, so that a telephone number stays as typed instead of
// becoming 1.38E+10. Writes the file at path directly; on failure returns false with the
// reason in error (the caller writes to a temporary name and renames).
bool writeResultsXlsx(const results_table::Table& table, const QString& path, QString* error);
