#pragma once

#include "spreadsheet/sheet_notes.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

// The cells of one sheet, row by row, as the text a person sees in them. All text sits in one
// buffer and each cell is a range in it, so a million rows cost a few allocations, not millions.
// Rows keep their order; a blank row is a row without cells. A merged range shows its top-left
// cell's text in every cell it covers.
class CellTable {
  public:
    struct Range { // 0-based, inclusive
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;
    };

    // Building: beginRow() then the row's cells left to right; a gap is an empty cell.
    void beginRow();
    void addCell(QStringView text);
    void addCell(QLatin1StringView text);
    void addCellUtf8(QByteArrayView text);
    // Room for about this many cells and characters, when the source's size tells.
    void reserve(qsizetype cells, qsizetype characters);
    void addMerge(const Range& range) {
        m_merges.append(range);
        m_mergeIndexReady = false;
    }

    int rowCount() const { return int(m_rowStart.size()); }
    // The widest row's cell count.
    int columnCount() const { return m_columnCount; }
    // The text of a cell; the empty text outside the row.
    QStringView cell(int row, int column) const;
    bool isRowBlank(int row) const;
    // The text a cell holds itself, without the merged range that may cover it.
    QStringView ownText(int row, int column) const { return ownCell(row, column); }
    // How many cells of the row hold text of their own (a merged title counts once).
    int filledCells(int row) const;

    SheetNotes& notes() { return m_notes; }
    const SheetNotes& notes() const { return m_notes; }

  private:
    void startCell();
    QStringView ownCell(int row, int column) const;
    int ownCellCount(int row) const;
    const Range* mergeCovering(int row, int column) const;

    SheetNotes m_notes;
    QString m_text;
    std::vector<qsizetype> m_cellStart; // offset of each cell's text; the next start ends it
    std::vector<qsizetype> m_rowStart;  // index of each row's first cell in m_cellStart
    int m_columnCount = 0;
    // Merged ranges never overlap. Sorted by first row, with the largest last row of each
    // prefix, a lookup looks back only over the ranges that can still reach the row. Built on
    // the first lookup after a change; a table is read by one thread at a time.
    void indexMerges() const;
    mutable QList<Range> m_merges;
    mutable std::vector<int> m_reachUpTo; // the largest lastRow of m_merges[0..i]
    mutable bool m_mergeIndexReady = true;
};
