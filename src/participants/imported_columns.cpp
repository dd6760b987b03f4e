/*
 * Converts a table of column values to and from its tab-separated CR LF record, and finds rows by
 * their joined entry. encode() flattens each value to one line, and decode() checks every row
 * against the header's width. Lookup keys each row by joinedEntry() and also by all its columns
 * joined.
 */
#include "participants/imported_columns.h"

namespace imported_columns {
namespace {

// Each replaced byte becomes one space, so the value keeps its length and stays one field.
QByteArray oneLine(QByteArray value) {
    value.replace('\t', ' ');
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

QByteArray encodeLine(const QList<QByteArray>& values) {
    QByteArray line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += oneLine(values[i]);
    }
    return line + "\r\n";
}

// The lines were split at LF, so the CR of each CR LF is still on them.
QList<QByteArray> decodeLine(QByteArray line) {
    if (line.endsWith('\r'))
        line.chop(1);
    return line.split('\t');
}

} // namespace

// Example: {"Li", "", "Sales"} gives "Li Sales". Columns that are all empty give an empty entry.
QByteArray joinedEntry(const QList<QByteArray>& columns) {
    QByteArray entry;
    for (const QByteArray& column : columns) {
        if (column.isEmpty())
            continue;
        if (!entry.isEmpty())
            entry += ' ';
        entry += column;
    }
    return entry;
}

QByteArray encode(const Table& table) {
    QByteArray text = encodeLine(table.header);
    for (const QList<QByteArray>& row : table.rows)
        text += encodeLine(row);
    return text;
}

std::optional<Table> decode(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // The final CR LF leaves an empty last piece, which is dropped here. An empty text leaves no
    // lines, and so no table.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    Table table;
    table.header = decodeLine(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QList<QByteArray> row = decodeLine(lines[i]);
        if (row.size() != table.header.size())
            return std::nullopt;
        table.rows.append(std::move(row));
    }
    return table;
}

Lookup::Lookup(const Table& table) : header_(table.header) {
    for (const QList<QByteArray>& row : table.rows) {
        const QByteArray entry = joinedEntry(row);
        if (!byEntry_.contains(entry))
            byEntry_.insert(entry, row);
        // Lists imported before empty columns were left out joined every column.
        const QByteArray everyColumn = row.join(' ');
        // {"Li", "", "Sales"} is also found under "Li  Sales", with two spaces. A key that is
        // already taken keeps its earlier row.
        if (everyColumn != entry && !byEntry_.contains(everyColumn))
            byEntry_.insert(everyColumn, row);
    }
}

const QList<QByteArray>* Lookup::columnsOf(const QByteArray& entry) const {
    const auto found = byEntry_.constFind(entry);
    // The pointer points into this Lookup's hash, so it must not outlive the Lookup.
    return found == byEntry_.constEnd() ? nullptr : &found.value();
}

} // namespace imported_columns
