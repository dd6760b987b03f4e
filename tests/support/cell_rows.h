#pragma once

#include "spreadsheet/cell_table.h"

#include <QList>
#include <QStringList>

// A read table as plain rows of texts, so a test can compare it with what it expects in one go.
inline QList<QStringList> rowsOf(const CellTable& table) {
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.cell(row, column).toString();
        rows << cells;
    }
    return rows;
}
