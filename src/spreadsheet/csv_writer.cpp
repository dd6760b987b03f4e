#include "spreadsheet/csv_writer.h"

namespace csv_writer {
namespace {

QByteArray field(const QString& value) {
    QByteArray text = value.toUtf8();
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') && !text.contains('\n'))
        return text;
    text.replace("\"", "\"\"");
    return '"' + text + '"';
}

} // namespace

QByteArray start() {
    return "\xEF\xBB\xBF";
}

QByteArray record(const QStringList& values) {
    QByteArray line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += ',';
        line += field(values[i]);
    }
    return line + "\r\n";
}

} // namespace csv_writer
