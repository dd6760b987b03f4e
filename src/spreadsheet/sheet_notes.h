#pragma once

#include <algorithm>
#include <vector>

// What a sheet holds besides its cells' texts and what the organiser should be told of:
// hidden rows (by hand or by a filter), formulas whose result the file does not hold, and
// numbers too long for a spreadsheet to keep every digit of. Rows and columns are 0-based.
struct SheetNotes {
    struct Place {
        int row = 0;
        int column = 0;
    };

    std::vector<int> hiddenRows; // ascending
    // The rows a filter covers (its title row excluded): rows hidden there are filtered out.
    int filterFirstRow = -1;
    int filterLastRow = -1;
    std::vector<Place> formulasWithoutResult; // in sheet order
    std::vector<Place> longNumbers;           // more than 15 digits before the point

    bool isHidden(int row) const {
        return std::binary_search(hiddenRows.cbegin(), hiddenRows.cend(), row);
    }
    bool isFilteredOut(int row) const {
        return row >= filterFirstRow && row <= filterLastRow && isHidden(row);
    }
    bool anyFilteredOut() const {
        return std::any_of(hiddenRows.cbegin(), hiddenRows.cend(),
                           [this](int row) { return isFilteredOut(row); });
    }
};
