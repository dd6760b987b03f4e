/*
 * Turns a results table into CSV bytes. Each record's code-page values are converted to Unicode,
 * escaped one by one by field(), joined by commas and ended with CR LF.
 */
#include "results/results_csv.h"

#include "platform/text_codec.h"

namespace {

QByteArray field(const QString& value) {
    QByteArray text = value.toUtf8();
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') && !text.contains('\n'))
        return text;
    // Example: a"b becomes "a""b" inside quotes.
    text.replace("\"", "\"\"");
    return '"' + text + '"';
}

QByteArray record(const QList<QByteArray>& codePageValues) {
    const QStringList values = codec::toUnicodeEach(codePageValues);
    QByteArray line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += ',';
        line += field(values[i]);
    }
    return line + "\r\n";
}

} // namespace

QByteArray resultsCsv(const results_table::Table& table) {
    QByteArray csv = "\xEF\xBB\xBF";
    csv += record(table.header());
    for (const results_table::Row& row : table.rows)
        csv += record(table.cells(row));
    return csv;
}
