#pragma once

#include "results/results_table.h"

#include <QByteArray>

// The results table as CSV for spreadsheet programs: UTF-8 led by a byte-order mark (without
// it Excel reads the file in the system's code page and garbles Chinese), the header first,
// fields separated by commas, quoted when they hold a comma, a quote or a line break (quotes
// doubled), each record ended by CR LF.
QByteArray resultsCsv(const results_table::Table& table);
