#pragma once

#include "participants/imported_columns.h"
#include "platform/event_folder.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Writes the results to a file of the operator's choice, in the format its name ends in: the
// results log as it is (.txt, code page, CR LF), an Excel workbook (.xlsx) or CSV (.csv). Every
// format replaces the file atomically, so a failed export leaves no half-written file.
namespace results_export {

enum class Format { Text, Xlsx, Csv };

// The format a file name ends in (case ignored); nothing for any other name.
std::optional<Format> formatOf(const QString& path);
QString suffixOf(Format format); // "txt", "xlsx", "csv"

// The import's record of the columns the event's list was joined from; nothing when the list
// was not imported or the record cannot be read.
std::optional<imported_columns::Table> importedColumnsOf(const EventFolder& folder);

// resultsText is the results log's text (code page). On failure returns false with the file
// name and the reason in error.
bool write(const QByteArray& resultsText, const imported_columns::Table* columns, Format format,
           const QString& path, QString* error);

} // namespace results_export
