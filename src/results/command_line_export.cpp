/*
 * Runs the terminal export. run() checks, in order, the word count, the output name's format, the
 * event folder and its results file. It then reads the results, picks up the imported column
 * record when one exists, and hands both to results_export::write. Each failure returns an exit
 * code and one line prefixed "sortilo export:" for the error text; success returns a summary
 * counting winner and forfeit lines.
 */
#include "results/command_line_export.h"

#include "draw/results_log.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "results/results_export_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace command_line_export {
namespace {

TerminalAnswer failure(int exitCode, const QString& message) {
    return {exitCode, {}, QStringLiteral("sortilo export: %1\n").arg(message)};
}

QString summary(const QByteArray& resultsText, const QString& output) {
    using Kind = ResultsLog::Line::Kind;
    int winners = 0;
    int forfeits = 0;
    // Counts log lines, not people: a winner who later forfeits counts once as a winner and once
    // as a forfeit.
    for (const ResultsLog::Line& line : ResultsLog::readLines(resultsText)) {
        winners += line.kind == Kind::Winner ? 1 : 0;
        forfeits += line.kind == Kind::Forfeit ? 1 : 0;
    }
    return QStringLiteral("wrote %1 (winners: %2, forfeits: %3)\n")
        .arg(QDir::toNativeSeparators(output))
        .arg(winners)
        .arg(forfeits);
}

} // namespace

QString usage() {
    return QStringLiteral("sortilo export EVENT-FOLDER OUTPUT.xlsx|OUTPUT.csv|OUTPUT.txt");
}

TerminalAnswer run(const QStringList& arguments) {
    // Exit code 2 is used only for a wrong word count; every later failure uses 1.
    if (arguments.size() != 2)
        return failure(2, QStringLiteral("expects an event folder and an output file\n"
                                         "Usage: %1")
                              .arg(usage()));
    const QString folderPath = arguments[0];
    const QString output = arguments[1];
    // The format is checked before the folder, so a bad output name is reported even when the
    // folder is missing too.
    const auto format = results_export::formatOf(output);
    if (!format)
        return failure(1, QStringLiteral("'%1' does not end in .xlsx, .csv or .txt").arg(output));
    if (!QFileInfo(folderPath).isDir())
        return failure(1, QStringLiteral("'%1' is not an existing folder").arg(folderPath));
    const EventFolder folder(folderPath);
    const QString resultsPath = folder.path(event_files::results());
    if (!files::fileExists(resultsPath))
        return failure(1, QStringLiteral("the event has no results file %1")
                              .arg(QDir::toNativeSeparators(resultsPath)));
    QFile resultsFile(resultsPath);
    if (!resultsFile.open(QIODevice::ReadOnly))
        return failure(1,
                       QStringLiteral("cannot read %1: %2")
                           .arg(QDir::toNativeSeparators(resultsPath), resultsFile.errorString()));
    const QByteArray resultsText = resultsFile.readAll();
    const auto columns = results_export::importedColumnsOf(folder);
    // Without an import record, write() gets null and each entry stays a single column.
    const imported_columns::Table* table = columns ? &*columns : nullptr;
    QString error;
    if (!results_export::write(resultsText, table, *format, output, &error))
        return failure(1, error);
    return {0, summary(resultsText, output), {}};
}

} // namespace command_line_export
