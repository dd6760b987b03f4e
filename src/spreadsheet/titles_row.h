#pragma once

#include "spreadsheet/cell_table.h"

// Where a sheet's column titles are. HR sheets often start with a title merged across the
// table ("2026年度员工名单（人力资源部）") and notes, then the row that names the columns.
namespace titles_row {

// How far down the titles row is looked for.
inline constexpr int kRowsLooked = 20;

// The first of the sheet's first rows that fills most of the table's columns (a merged title
// fills one cell, however wide it is drawn); the first row that is not blank when none does;
// -1 for a blank sheet. 0-based.
int find(const CellTable& table);

} // namespace titles_row
