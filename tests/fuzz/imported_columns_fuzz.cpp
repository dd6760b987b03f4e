// The record of an imported list's columns is the program's own file, but it may have been
// edited or cut. Whatever the bytes, a decoded record encodes and decodes back to the same
// table, with the line breaks inside a value (a hand edit) turned into spaces; and any table
// of values encodes to a record that decodes back to it in the same way.
#include "fuzz_support.h"
#include "participants/imported_columns.h"

namespace {

using imported_columns::Table;

QByteArray oneLine(QByteArray value) {
    return value.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
}

Table oneLineValues(Table table) {
    for (QByteArray& title : table.header)
        title = oneLine(title);
    for (QList<QByteArray>& row : table.rows)
        for (QByteArray& value : row)
            value = oneLine(value);
    return table;
}

bool sameTable(const Table& a, const Table& b) {
    return a.header == b.header && a.rows == b.rows;
}

void checkRoundTrip(const Table& table) {
    const QByteArray text = imported_columns::encode(table);
    const std::optional<Table> again = imported_columns::decode(text);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(sameTable(*again, oneLineValues(table)));
    FUZZ_CHECK(imported_columns::encode(*again) == text);
}

// A table built from the input: 1..8 columns, values of any bytes.
Table builtTable(fuzz::Input& input) {
    Table table;
    const int columns = 1 + input.byte() % 8;
    for (int c = 0; c < columns; ++c)
        table.header.append(input.piece(16));
    const int rows = input.byte() % 16;
    for (int r = 0; r < rows; ++r) {
        QList<QByteArray> row;
        for (int c = 0; c < columns; ++c)
            row.append(input.piece(16));
        table.rows.append(row);
    }
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    if (input.byte() & 1) {
        checkRoundTrip(builtTable(input));
        return 0;
    }
    const std::optional<Table> table = imported_columns::decode(input.rest());
    if (!table)
        return 0;
    FUZZ_CHECK(!table->header.isEmpty());
    for (const QList<QByteArray>& row : table->rows)
        FUZZ_CHECK(row.size() == table->header.size());
    checkRoundTrip(*table);
    return 0;
}
