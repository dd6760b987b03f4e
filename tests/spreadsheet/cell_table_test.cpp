#include "spreadsheet/cell_table.h"

#include <gtest/gtest.h>

// Merged ranges as a department list has them: groups of rows merged in two columns, added
// out of order, with blank cells that no range covers between them.
TEST(CellTableTest, EachCellShowsTheTopLeftTextOfTheRangeThatCoversIt) {
    CellTable table;
    constexpr int kGroups = 50;
    constexpr int kRowsPerGroup = 4;
    for (int row = 0; row < kGroups * kRowsPerGroup; ++row) {
        table.beginRow();
        const bool top = row % kRowsPerGroup == 0;
        table.addCell(top ? QStringLiteral("部门%1").arg(row / kRowsPerGroup) : QString());
        table.addCell(top ? QStringLiteral("楼层%1").arg(row / kRowsPerGroup) : QString());
        table.addCell(QStringLiteral("员工%1").arg(row));
        table.addCell(QString()); // never merged
    }
    for (int group = kGroups - 1; group >= 0; --group) {
        const int first = group * kRowsPerGroup;
        // the last row of each group is left out of the department's range
        table.addMerge({first, 0, first + kRowsPerGroup - 2, 0});
        table.addMerge({first, 1, first + kRowsPerGroup - 1, 1});
    }
    for (int row = 0; row < kGroups * kRowsPerGroup; ++row) {
        const int group = row / kRowsPerGroup;
        const bool lastOfGroup = row % kRowsPerGroup == kRowsPerGroup - 1;
        EXPECT_EQ(table.cell(row, 0),
                  lastOfGroup ? QString() : QStringLiteral("部门%1").arg(group));
        EXPECT_EQ(table.cell(row, 1), QStringLiteral("楼层%1").arg(group));
        EXPECT_EQ(table.cell(row, 2), QStringLiteral("员工%1").arg(row));
        EXPECT_EQ(table.cell(row, 3), QString());
    }
    EXPECT_EQ(table.cell(kGroups * kRowsPerGroup, 1), QString()); // below the table
}
