/*
 * Reads exported spreadsheets back for tests in two ways. A strict CSV parser returns nothing for
 * any text outside RFC 4180 framing. The xlsx reader runs an openpyxl script in a Python child
 * process. That script prints one JSON object for the first worksheet, and sheetFrom maps it field
 * by field into an XlsxSheet.
 */
#include "support/spreadsheet_readback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace readback {
namespace {

// Empty cells become empty strings and a missing horizontal alignment becomes "general", so the
// C++ side never receives JSON null for these fields.
const char* const kReadScript = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
def cell(c):
    value = "" if c.value is None else str(c.value)
    return {"type": c.data_type, "value": value, "format": c.number_format,
            "align": c.alignment.horizontal or "general"}
print(json.dumps({
    "title": sheet.title,
    "frozen": sheet.freeze_panes or "",
    "rows": [[cell(c) for c in row] for row in sheet.iter_rows()],
    "widths": {k: d.width for k, d in sheet.column_dimensions.items()},
}))
)";

XlsxSheet sheetFrom(const QJsonObject& object) {
    XlsxSheet sheet;
    sheet.title = object[QStringLiteral("title")].toString();
    sheet.frozenAt = object[QStringLiteral("frozen")].toString();
    for (const QJsonValue& row : object[QStringLiteral("rows")].toArray()) {
        QList<XlsxCell> cells;
        for (const QJsonValue& cell : row.toArray()) {
            const QJsonObject c = cell.toObject();
            cells.append(
                {c[QStringLiteral("type")].toString(), c[QStringLiteral("value")].toString(),
                 c[QStringLiteral("format")].toString(), c[QStringLiteral("align")].toString()});
        }
        sheet.rows.append(cells);
    }
    const QJsonObject widths = object[QStringLiteral("widths")].toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        sheet.widths.insert(it.key(), it.value().toDouble());
    return sheet;
}

} // namespace

std::optional<QList<QStringList>> parseCsv(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    while (i < text.size()) {
        // A quote opens a quoted field only at the start of a field; anywhere else it reaches the
        // bare-quote rejection below. For example, a"b is rejected, while "a""b" gives a"b.
        if (text[i] == u'"' && field.isEmpty()) {
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt; // unterminated
                if (text[i] == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                    field += text[++i];
                else if (text[i] == u'"')
                    break;
                else
                    field += text[i];
            }
            ++i;
            // After the closing quote only a comma, a CR or the end of the text may follow, and
            // the next loop pass handles that separator.
            if (i < text.size() && text[i] != u',' && text[i] != u'\r')
                return std::nullopt; // text after the closing quote
            continue;
        }
        if (text[i] == u',') {
            record << field;
            field.clear();
            ++i;
        } else if (text[i] == u'\r') {
            // A CR must be followed by LF, and the pair ends both the field and the record.
            if (i + 1 >= text.size() || text[i + 1] != u'\n')
                return std::nullopt;
            record << field;
            records << record;
            record.clear();
            field.clear();
            i += 2;
        } else if (text[i] == u'\n' || text[i] == u'"') {
            return std::nullopt; // a bare line feed or quote outside quotes
        } else {
            field += text[i++];
        }
    }
    // Text that ends without CR LF leaves a field or record pending, so "a" and "a," are both
    // rejected, while empty input gives an empty list.
    if (!field.isEmpty() || !record.isEmpty())
        return std::nullopt; // the last record has no CR LF
    return records;
}

std::optional<XlsxSheet> readXlsx(const QString& path, QString* error) {
    QProcess python;
    // The Debian interpreter, which python3-openpyxl belongs to (not one a version manager put
    // first in PATH).
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kReadScript), path});
    // A process that fails to start, runs past 60 seconds or exits non-zero yields nothing, with
    // its standard error as the reason.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(python.readAllStandardError());
        return std::nullopt;
    }
    // Output that is not valid JSON gives an empty object, and so an empty sheet rather than
    // nothing.
    const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput());
    return sheetFrom(document.object());
}

} // namespace readback
