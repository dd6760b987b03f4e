#include "spreadsheet/titles_row.h"

#include <algorithm>

namespace titles_row {
namespace {

// The rows that tell how wide the table is: enough to pass any title and notes above it.
constexpr int kRowsMeasured = 200;

} // namespace

int find(const CellTable& table) {
    int widest = 0;
    for (int row = 0; row < std::min(table.rowCount(), kRowsMeasured); ++row)
        widest = std::max(widest, table.filledCells(row));
    int firstFilled = -1;
    for (int row = 0; row < std::min(table.rowCount(), kRowsLooked); ++row) {
        const int filled = table.filledCells(row);
        if (filled > 0 && filled * 3 >= widest * 2)
            return row;
        if (firstFilled < 0 && !table.isRowBlank(row))
            firstFilled = row;
    }
    return firstFilled;
}

} // namespace titles_row
