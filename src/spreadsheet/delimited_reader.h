#pragma once

#include "spreadsheet/cell_table.h"
#include "spreadsheet/read_control.h"

#include <QByteArray>
#include <QString>

// Text lists: .csv with its separator (comma, semicolon or tab) found from the file and fields
// quoted as RFC 4180 has it (separators, quotes and line breaks inside quotes), and .txt with
// one entry per line. The encoding is UTF-8 when the file says so (a byte-order mark) or its
// bytes show it (Chinese UTF-8, by the rule the participant list uses), UTF-16 with its mark,
// otherwise the code page (GBK).
namespace delimited_reader {

enum class Kind { Csv, Text };

struct Result {
    enum class Status { Ok, Cancelled, Failed };
    Status status = Status::Failed;
    QString error;    // for the operator, when failed
    QString encoding; // "UTF-8", "UTF-8 带 BOM", "UTF-16", "GBK"
    QChar separator;  // of a table: ',', ';' or '\t'; none for lines of text
    CellTable table;
};

Result read(const QString& path, Kind kind, const ReadControl& control = {});
Result parse(const QByteArray& bytes, Kind kind, const ReadControl& control = {});

// The separator most lines agree on among comma, semicolon and tab (outside quotes); a comma
// when none is found.
QChar detectSeparator(QStringView text);

} // namespace delimited_reader
