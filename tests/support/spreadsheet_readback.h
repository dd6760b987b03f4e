#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reads exported spreadsheets back the way another program would.
namespace readback {

// RFC 4180: fields separated by commas, quoted fields with doubled quotes and line breaks
// inside, records ended by CR LF. Nothing when the text breaks these rules (a bare quote
// inside a field, an unterminated quote, a record ended by a lone LF).
std::optional<QList<QStringList>> parseCsv(const QByteArray& utf8);

struct XlsxCell {
    QString type;  // openpyxl's data type: "s" text, "n" number, "n" with no value for empty
    QString value; // the text, or the number as openpyxl prints it; empty for an empty cell
    QString numberFormat;
    QString horizontal; // the alignment: "general" (numbers right, text left), "left", ...
};

struct XlsxSheet {
    QString title;
    QString frozenAt; // the top-left cell below and right of the frozen panes ("A2")
    QList<QList<XlsxCell>> rows;
    QHash<QString, double> widths; // by column letter
};

// The first sheet of a workbook as python3-openpyxl reads it; nothing (with the reason in
// error) when the file is no workbook it can read.
std::optional<XlsxSheet> readXlsx(const QString& path, QString* error);

} // namespace readback
