#pragma once

#include <QByteArray>
#include <QStringList>

// Rows of text as CSV for spreadsheet programs: UTF-8 led by a byte-order mark (without it
// Excel reads the file in the system's code page and garbles Chinese), fields separated by
// commas, quoted when they hold a comma, a quote or a line break (quotes doubled), each record
// ended by CR LF. A file is start() followed by one record() per row.
namespace csv_writer {

QByteArray start(); // the byte-order mark
QByteArray record(const QStringList& values);

} // namespace csv_writer
