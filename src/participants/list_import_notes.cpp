/*
 * Fills the sheet parts of an Outcome from a table and its notes, given a 0-based titles row. Rows
 * above the titles row that hold text are listed with their first text. Hidden rows, formulas
 * without a result and long numbers are counted only below the titles row. The last two are also
 * limited to the chosen columns. Every row number stored in the outcome is 1-based.
 */
#include "participants/list_import_notes.h"

namespace list_import_notes {
namespace {

// Scans the row left to right and returns the first cell that is not blank, with its inner
// whitespace collapsed. A blank row gives an empty string.
QString firstText(const CellTable& table, int row) {
    for (int column = 0; column < table.columnCount(); ++column) {
        const QStringView text = table.cell(row, column).trimmed();
        if (!text.isEmpty())
            return text.toString().simplified();
    }
    return {};
}

} // namespace

void collect(const CellTable& table, const list_import::Choice& choice, int titlesRow,
             list_import::Outcome& outcome) {
    if (titlesRow >= 0 && titlesRow < table.rowCount())
        outcome.titlesRow = titlesRow + 1;
    // With titlesRow at -1 the upper bound is negative, so the loop visits no row.
    for (int row = 0; row < std::min(titlesRow, table.rowCount()); ++row)
        if (!table.isRowBlank(row)) {
            outcome.rowsAbove.append(row + 1);
            outcome.rowsAboveTexts.append(firstText(table, row));
        }
    const SheetNotes& notes = table.notes();
    for (const int row : notes.hiddenRows) {
        // The test row <= titlesRow also skips the titles row itself. Hidden rows that are blank
        // are left out, because they would give no entry anyway.
        if (row <= titlesRow || table.isRowBlank(row))
            continue;
        outcome.hiddenRows.append(row + 1);
        outcome.filteredRows += notes.isFilteredOut(row) ? 1 : 0;
    }
    outcome.hiddenSkipped = choice.skipHidden && !outcome.hiddenRows.isEmpty();
    const QList<int> columns = choice.effectiveColumns();
    for (const SheetNotes::Place& place : notes.formulasWithoutResult)
        if (place.row > titlesRow && columns.contains(place.column))
            outcome.formulasWithoutResult.append(place);
    // Each column is listed once, in the order its first long number is met.
    for (const SheetNotes::Place& place : notes.longNumbers)
        if (place.row > titlesRow && columns.contains(place.column) &&
            !outcome.longNumberColumns.contains(place.column))
            outcome.longNumberColumns.append(place.column);
}

} // namespace list_import_notes
