#pragma once

#include "participants/list_import.h"
#include "spreadsheet/cell_table.h"

// What the report tells about the sheet besides the entries: the titles row and the rows
// above it, hidden rows, formulas without a stored result and numbers too long to keep.
namespace list_import_notes {

// titlesRow: 0-based, or -1 when the choice has no titles row.
void collect(const CellTable& table, const list_import::Choice& choice, int titlesRow,
             list_import::Outcome& outcome);

} // namespace list_import_notes
