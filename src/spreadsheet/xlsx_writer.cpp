/*
 * Writes one sheet of text rows to an xlsx file through libxlsxwriter. write() opens the workbook,
 * and writeSheet() adds the sheet, its formats and its column widths, then writes every cell
 * through writeCell(). workbook_close() then saves and frees the workbook whatever writeSheet
 * returned. A writing error is reported in place of the close's error, and its text goes to the
 * caller.
 */
#include "spreadsheet/xlsx_writer.h"

#include "spreadsheet/text_width.h"

#include <QFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace xlsx_writer {
namespace {

constexpr double kMinimumWidth = 6;
constexpr double kMaximumWidth = 60;

// Takes the largest displayWidth of the column's text over all rows, header included, adds 2 for
// padding and keeps the result between 6 and 60. A row shorter than the column reads as an empty
// string through value(). Example: a widest text of 10 gives 12, and one of 70 gives 60.
double columnWidth(const QList<QStringList>& texts, qsizetype column) {
    int widest = 0;
    for (const QStringList& row : texts)
        widest = std::max(widest, displayWidth(row.value(column)));
    return std::clamp(widest + 2.0, kMinimumWidth, kMaximumWidth);
}

struct Formats {
    lxw_format* header;
    lxw_format* text;
    lxw_format* number;
};

// Each call adds three new formats to the workbook, so writeSheet adds them once per sheet.
Formats addFormats(lxw_workbook* book) {
    Formats formats{workbook_add_format(book), workbook_add_format(book),
                    workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_num_format(formats.text, "@"); // what is typed into the cell stays text too
    // The winner's number on the left like the entry beside it: a right-aligned number next
    // to a left-aligned staff number prints as one ("1 000105").
    format_set_align(formats.number, LXW_ALIGN_LEFT);
    return formats;
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
                    const Formats& formats, int numberColumn) {
    // Row 0 is the header: it is bold and is written as text, even in the number column.
    lxw_format* format = row == 0 ? formats.header : formats.text;
    if (row > 0 && int(column) == numberColumn)
        return text.isEmpty()
                   ? worksheet_write_blank(sheet, row, column, formats.number)
                   : worksheet_write_number(sheet, row, column, text.toDouble(), formats.number);
    return worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format);
}

lxw_error writeSheet(lxw_workbook* book, const Sheet& content) {
    const QList<QStringList>& texts = content.rows;
    const QByteArray name = content.name.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    if (!sheet)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    const Formats formats = addFormats(book);
    // The header's length fixes the column count. Cells beyond it in longer rows are not written,
    // and missing cells in shorter rows are written as empty strings.
    const qsizetype columns = texts.isEmpty() ? 0 : texts.first().size();
    for (qsizetype c = 0; c < columns; ++c) {
        lxw_format* format = c == content.numberColumn ? formats.number : formats.text;
        // The column's default format reaches cells typed later: text in most columns,
        // left-aligned numbers in the number column.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), columnWidth(texts, c), format);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // Covers the whole sheet range, so no cell holding digits as text is flagged.
    worksheet_ignore_errors(sheet, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576");
    // Checked before any row is written, so an oversized sheet writes no cells; its formats and
    // widths are already set.
    if (texts.size() > LXW_ROW_MAX)
        return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    for (qsizetype r = 0; r < texts.size(); ++r) {
        for (qsizetype c = 0; c < columns; ++c) {
            const lxw_error written = writeCell(sheet, lxw_row_t(r), lxw_col_t(c),
                                                texts[r].value(c), formats, content.numberColumn);
            if (written != LXW_NO_ERROR)
                return written;
        }
    }
    return LXW_NO_ERROR;
}

} // namespace

bool write(const Sheet& sheet, const QString& path, QString* error) {
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(fileName.constData());
    if (!book) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
        return false;
    }
    const lxw_error written = writeSheet(book, sheet);
    const lxw_error closed = workbook_close(book); // frees the workbook in every case
    // A writing error takes precedence; the close's error counts only when every cell was written.
    const lxw_error result = written != LXW_NO_ERROR ? written : closed;
    if (result != LXW_NO_ERROR && error)
        *error = QString::fromUtf8(lxw_strerror(result));
    return result == LXW_NO_ERROR;
}

} // namespace xlsx_writer
