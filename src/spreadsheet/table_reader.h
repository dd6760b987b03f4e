#pragma once

#include "spreadsheet/cell_table.h"
#include "spreadsheet/read_control.h"

#include <QString>
#include <QStringList>

// Reads a participant list the operator was given: an Excel workbook (.xlsx), a .csv or a
// .txt file, told apart by the file name and, for a workbook, its contents.
namespace table_reader {

enum class Format { Xlsx, Csv, Text };

struct Outcome {
    enum class Status { Ok, Cancelled, Failed };
    Status status = Status::Failed;
    QString error; // for the operator, when failed
    Format format = Format::Text;
    QStringList sheetNames; // a workbook's sheets
    int sheetIndex = 0;     // the sheet read
    QString encoding;       // of a text file: "UTF-8", "GBK", ...
    QChar separator;        // of a .csv file
    CellTable table;

    bool ok() const { return status == Status::Ok; }
};

// sheetIndex chooses a workbook's sheet (0: the first).
Outcome read(const QString& path, int sheetIndex = 0, const ReadControl& control = {});

// Whether the file held a table (a workbook, a .csv, Excel's "Unicode text"), so that the
// columns an entry is joined from can be kept; a .txt of lines holds none.
bool isTable(const Outcome& outcome);
// "逗号", "分号", "制表符".
QString separatorName(QChar separator);
// "Excel 工作簿（工作表“名单”）", "CSV（UTF-8，逗号分隔）", "文本（GBK）".
QString describe(const Outcome& outcome);

} // namespace table_reader
