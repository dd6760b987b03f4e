// Participant lists come as .csv and .txt files from any program. Whatever the bytes, the read
// ends with a table or a refusal with a reason. A .txt table has one cell per line and no line
// break in any cell; written back (UTF-16 with its mark) it reads as the same rows. A .csv
// table written back as RFC 4180 with every field quoted and the separator found reads back
// with that separator and the same cells.
#include "fuzz_support.h"
#include "spreadsheet/delimited_reader.h"

namespace {

using delimited_reader::Kind;
using delimited_reader::Result;

// UTF-16 with its mark takes every code unit as it is, NUL included.
QByteArray utf16WithMark(const QString& text) {
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QString quoted(QStringView cell) {
    QString field = cell.toString();
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString asCsv(const CellTable& table, QChar separator) {
    QString text;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column > 0)
                text += separator;
            text += quoted(table.cell(row, column));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool sameCells(const CellTable& a, const CellTable& b) {
    if (a.rowCount() != b.rowCount() || a.columnCount() != b.columnCount())
        return false;
    for (int row = 0; row < a.rowCount(); ++row)
        for (int column = 0; column < a.columnCount(); ++column)
            if (a.cell(row, column) != b.cell(row, column))
                return false;
    return true;
}

void checkText(const Result& result) {
    const CellTable& table = result.table;
    FUZZ_CHECK(table.columnCount() <= 1);
    QString lines;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringView cell = table.cell(row, 0);
        FUZZ_CHECK(!cell.contains(u'\n') && !cell.contains(u'\r'));
        lines += cell;
        lines += u'\n';
    }
    // Lines with tabs in UTF-16 with its mark are Excel's "Unicode text", a table: the
    // round trip through that form holds only for lines without them.
    if (lines.contains(u'\t'))
        return;
    const Result again = delimited_reader::parse(utf16WithMark(lines), Kind::Text);
    FUZZ_CHECK(again.status == Result::Status::Ok);
    FUZZ_CHECK(sameCells(again.table, table));
}

void checkCsv(const Result& result) {
    const QChar separator = result.separator;
    FUZZ_CHECK(separator == u',' || separator == u';' || separator == u'\t');
    const QString text = asCsv(result.table, separator);
    // The separator is found on the first line: it shows there only between two cells, and the
    // search looks at the first 64 KiB.
    const bool firstLineShows = result.table.rowCount() > 0 && result.table.columnCount() > 1 &&
                                text.indexOf(u'\n') < (1 << 15);
    if (!firstLineShows && separator != u',')
        return;
    const Result again = delimited_reader::parse(utf16WithMark(text), Kind::Csv);
    FUZZ_CHECK(again.status == Result::Status::Ok);
    FUZZ_CHECK(again.separator == separator || result.table.rowCount() == 0);
    FUZZ_CHECK(sameCells(again.table, result.table));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const Kind kind = input.byte() & 1 ? Kind::Text : Kind::Csv;
    const QByteArray bytes = input.rest();

    const Result result = delimited_reader::parse(bytes, kind);
    FUZZ_CHECK(result.status != Result::Status::Cancelled);
    if (result.status == Result::Status::Failed) {
        FUZZ_CHECK(!result.error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!result.encoding.isEmpty());
    if (kind == Kind::Text && result.separator.isNull())
        checkText(result);
    else
        checkCsv(result);
    return 0;
}
