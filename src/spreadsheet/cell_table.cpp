/*
 * Builds and reads the one-buffer table. startCell records each cell's offset in the text and
 * opens a first row when none exists, so a cell added before any beginRow lands in row 0. Reads go
 * through ownCell, which bounds a cell by its own start and the next cell's start. cell() falls
 * back to a merged range's top-left text only when a cell's own text is empty. The merges are
 * sorted lazily on the first lookup after addMerge, with a running maximum of last rows that
 * limits how far back a lookup searches.
 */
#include "spreadsheet/cell_table.h"

#include <QStringDecoder>
#include <algorithm>

void CellTable::beginRow() {
    // A row starts at the current cell count, so a row given no cells has the same start as the
    // next row and ownCellCount yields 0 for it.
    m_rowStart.push_back(qsizetype(m_cellStart.size()));
}

void CellTable::addCell(QStringView text) {
    startCell();
    m_text.append(text);
}

void CellTable::addCell(QLatin1StringView text) {
    startCell();
    m_text.append(text);
}

void CellTable::addCellUtf8(QByteArrayView text) {
    startCell();
    const qsizetype at = m_text.size();
    // Sized for the worst case, then cut back: "张" is 3 UTF-8 bytes but 1 UTF-16 unit, so 3 units
    // are made room for and the truncate keeps 1.
    m_text.resize(at + text.size()); // UTF-16 never needs more units than UTF-8 has bytes
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(m_text.data() + at, text);
    // The decoder returns where its output ended; everything after that is unused room.
    m_text.truncate(end - m_text.constData());
}

void CellTable::reserve(qsizetype cells, qsizetype characters) {
    m_cellStart.reserve(size_t(cells));
    m_text.reserve(characters);
}

void CellTable::startCell() {
    if (m_rowStart.empty())
        beginRow();
    m_cellStart.push_back(m_text.size());
    // Updated after every cell, so the count is always the widest row seen so far.
    m_columnCount = std::max(m_columnCount, ownCellCount(rowCount() - 1));
}

int CellTable::ownCellCount(int row) const {
    const qsizetype first = m_rowStart[size_t(row)];
    // The last row has no next start and ends at the total cell count.
    const qsizetype end = size_t(row) + 1 < m_rowStart.size() ? m_rowStart[size_t(row) + 1]
                                                              : qsizetype(m_cellStart.size());
    return int(end - first);
}

QStringView CellTable::ownCell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= ownCellCount(row))
        return {};
    const size_t index = size_t(m_rowStart[size_t(row)] + column);
    const qsizetype start = m_cellStart[index];
    // The last cell has no next start and ends at the end of the buffer.
    const qsizetype end = index + 1 < m_cellStart.size() ? m_cellStart[index + 1] : m_text.size();
    return QStringView(m_text).mid(start, end - start);
}

void CellTable::indexMerges() const {
    // Sorted by first row only; the upper_bound in mergeCovering depends on this order.
    std::sort(m_merges.begin(), m_merges.end(),
              [](const Range& a, const Range& b) { return a.firstRow < b.firstRow; });
    m_reachUpTo.resize(size_t(m_merges.size()));
    int reach = -1;
    for (qsizetype i = 0; i < m_merges.size(); ++i)
        m_reachUpTo[size_t(i)] = reach = std::max(reach, m_merges[i].lastRow);
    m_mergeIndexReady = true;
}

const CellTable::Range* CellTable::mergeCovering(int row, int column) const {
    if (!m_mergeIndexReady)
        indexMerges();
    // The ranges that start at or before the row, looked at from the last one back while any
    // of them still reaches the row.
    qsizetype i = std::upper_bound(m_merges.cbegin(), m_merges.cend(), row,
                                   [](int r, const Range& range) { return r < range.firstRow; }) -
                  m_merges.cbegin();
    // Because each reach is a prefix maximum, once it is below the row no earlier range can cover
    // the row either.
    while (--i >= 0 && m_reachUpTo[size_t(i)] >= row) {
        const Range& range = m_merges[i];
        if (row <= range.lastRow && column >= range.firstColumn && column <= range.lastColumn)
            return &range;
    }
    return nullptr;
}

QStringView CellTable::cell(int row, int column) const {
    const QStringView own = ownCell(row, column);
    // A cell with its own text keeps it; without merges there is nothing to fall back on.
    if (!own.isEmpty() || m_merges.isEmpty())
        return own;
    if (const Range* merge = mergeCovering(row, column))
        return ownCell(merge->firstRow, merge->firstColumn);
    return own;
}

bool CellTable::isRowBlank(int row) const {
    // With merges, columns up to the widest row are checked, because a range from above may reach
    // past this row's own cells.
    const int cells = std::max(ownCellCount(row), m_merges.isEmpty() ? 0 : m_columnCount);
    for (int column = 0; column < cells; ++column) {
        if (!cell(row, column).trimmed().isEmpty())
            return false;
    }
    return true;
}

int CellTable::filledCells(int row) const {
    if (row < 0 || row >= rowCount())
        return 0;
    int filled = 0;
    // Only own text counts, so a title merged over several columns counts once.
    for (int column = 0; column < ownCellCount(row); ++column)
        filled += ownCell(row, column).trimmed().isEmpty() ? 0 : 1;
    return filled;
}
