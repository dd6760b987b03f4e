#pragma once

#include "spreadsheet/cell_table.h"
#include "spreadsheet/read_control.h"

#include <QString>
#include <QStringList>

// Reads one sheet of an .xlsx workbook into a table: shared and inline strings, rich text,
// formula results, numbers as a person typed them, dates as dates, merged ranges, and the
// blank rows a sheet leaves out of its file.
namespace xlsx_reader {

struct Result {
    enum class Status { Ok, Cancelled, Failed };
    Status status = Status::Failed;
    QString error;          // for the operator, when failed
    QStringList sheetNames; // every sheet of the workbook, in order
    int sheetIndex = 0;     // the sheet read
    CellTable table;
};

// sheetIndex 0 is the first sheet.
Result read(const QString& path, int sheetIndex, const ReadControl& control = {});

} // namespace xlsx_reader
