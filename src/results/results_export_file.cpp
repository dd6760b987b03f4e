/*
 * Picks an export format from a file's suffix and writes the results in it. Text writes the log
 * bytes unchanged. CSV and xlsx first build a results table, joined with the imported column
 * record when one is given. CSV goes through csv_writer, while xlsx is written to a temporary path
 * handed over by files::writeFileThrough.
 */
#include "results/results_export_file.h"

#include "platform/event_files.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "results/results_table.h"
#include "spreadsheet/csv_writer.h"
#include "spreadsheet/xlsx_writer.h"

#include <QFileInfo>

namespace results_export {
namespace {

QByteArray csvOf(const results_table::Table& table) {
    QByteArray csv = csv_writer::start();
    csv += csv_writer::record(codec::toUnicodeEach(table.header()));
    for (const results_table::Row& row : table.rows)
        csv += csv_writer::record(codec::toUnicodeEach(table.cells(row)));
    return csv;
}

} // namespace

std::optional<Format> formatOf(const QString& path) {
    // Only the last suffix counts and case is ignored, so "a.tar.CSV" gives Csv and a name with no
    // dot gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Format format : {Format::Text, Format::Xlsx, Format::Csv})
        if (suffix == suffixOf(format))
            return format;
    return std::nullopt;
}

QString suffixOf(Format format) {
    switch (format) {
    case Format::Xlsx:
        return QStringLiteral("xlsx");
    case Format::Csv:
        return QStringLiteral("csv");
    case Format::Text:
        break;
    }
    return QStringLiteral("txt");
}

std::optional<imported_columns::Table> importedColumnsOf(const EventFolder& folder) {
    const QString path = folder.path(event_files::importedColumns());
    if (!files::fileExists(path))
        return std::nullopt;
    // A file that exists is passed to imported_columns::decode, and decode's result is returned as
    // it is.
    return imported_columns::decode(files::readFileBytes(path));
}

bool write(const QByteArray& resultsText, const imported_columns::Table* columns, Format format,
           const QString& path, QString* error) {
    switch (format) {
    case Format::Text:
        return files::writeFileBytes(path, resultsText, error);
    case Format::Csv:
        return files::writeFileBytes(path, csvOf(results_table::build(resultsText, columns)),
                                     error);
    case Format::Xlsx:
        // The xlsx case leaves the switch for the code below, which names the sheet and passes
        // results_table::kNumberColumn to the writer.
        break;
    }
    const xlsx_writer::Sheet sheet{QStringLiteral("抽奖结果"),
                                   results_table::build(resultsText, columns).texts(),
                                   results_table::kNumberColumn};
    return files::writeFileThrough(
        path,
        [&sheet](const QString& temporary, QString* reason) {
            return xlsx_writer::write(sheet, temporary, reason);
        },
        error);
}

} // namespace results_export
