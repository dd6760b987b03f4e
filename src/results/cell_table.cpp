/*
 * Stores a table of text cells compactly. All cell texts sit end to end in one string; m_cellStart
 * holds each cell's start offset in it, and m_rowStart holds each row's first cell index, so a
 * cell ends where the next begins or at the string's end. Rows are built in order with beginRow()
 * and then addCell calls, and a cell added before any row opens row 0. Merged ranges let an empty
 * cell show the text of its range's top-left cell.
 */
#include "results/cell_table.h"

#include <QStringDecoder>

void CellTable::beginRow() {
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
    m_text.resize(at + text.size()); // UTF-16 never needs more units than UTF-8 has bytes
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(m_text.data() + at, text);
    // The decoder returns where it stopped writing, so truncating there drops the unused tail of
    // the oversized buffer.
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
    // Only the last row can grow, so checking its count after each cell keeps m_columnCount equal
    // to the widest row.
    m_columnCount = std::max(m_columnCount, ownCellCount(rowCount() - 1));
}

int CellTable::ownCellCount(int row) const {
    const qsizetype first = m_rowStart[size_t(row)];
    // Example: rows starting at cells 0 and 3, with 5 cells in all, give row 0 three cells and row
    // 1 two.
    const qsizetype end = size_t(row) + 1 < m_rowStart.size() ? m_rowStart[size_t(row) + 1]
                                                              : qsizetype(m_cellStart.size());
    return int(end - first);
}

QStringView CellTable::ownCell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= ownCellCount(row))
        return {};
    const size_t index = size_t(m_rowStart[size_t(row)] + column);
    const qsizetype start = m_cellStart[index];
    const qsizetype end = index + 1 < m_cellStart.size() ? m_cellStart[index + 1] : m_text.size();
    return QStringView(m_text).mid(start, end - start);
}

const CellTable::Range* CellTable::mergeCovering(int row, int column) const {
    for (const Range& range : m_merges) {
        if (row >= range.firstRow && row <= range.lastRow && column >= range.firstColumn &&
            column <= range.lastColumn)
            return &range;
    }
    return nullptr;
}

QStringView CellTable::cell(int row, int column) const {
    const QStringView own = ownCell(row, column);
    // A non-empty own cell wins over any merge that covers it.
    if (!own.isEmpty() || m_merges.isEmpty())
        return own;
    if (const Range* merge = mergeCovering(row, column))
        return ownCell(merge->firstRow, merge->firstColumn);
    return own;
}

bool CellTable::isRowBlank(int row) const {
    // With merges, columns past a short row's own cells may still show merged text, so the scan
    // runs to the widest row's count.
    const int cells = std::max(ownCellCount(row), m_merges.isEmpty() ? 0 : m_columnCount);
    for (int column = 0; column < cells; ++column) {
        if (!cell(row, column).trimmed().isEmpty())
            return false;
    }
    return true;
}
