#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <optional>

// The spreadsheet columns an imported participant list was joined from, kept beside the list
// so that an export can split each winner back into the columns HR gave us. The record is a
// file the program writes itself: code-page text, CR LF, a header line of column titles, then
// one line per list entry in list order, the columns separated by tabs.
namespace imported_columns {

struct Table {
    QList<QByteArray> header;      // column titles in the order they were joined
    QList<QList<QByteArray>> rows; // one per list entry
};

// The list entry made of these columns: the columns that are not empty, joined with one
// space.
QByteArray joinedEntry(const QList<QByteArray>& columns);

// Tabs and line breaks inside a value become spaces, so that every row stays one line.
QByteArray encode(const Table& table);
// Nothing when the text has no header line or a row's column count differs from the header's.
std::optional<Table> decode(const QByteArray& text);

// Finds the columns of a winner's entry. An entry the record does not hold (the list was
// edited by hand after the import) has none, and is exported as one column.
class Lookup {
  public:
    explicit Lookup(const Table& table);
    const QList<QByteArray>& header() const { return header_; }
    const QList<QByteArray>* columnsOf(const QByteArray& entry) const;

  private:
    QList<QByteArray> header_;
    QHash<QByteArray, QList<QByteArray>> byEntry_; // the first row of each entry counts
};

} // namespace imported_columns
