/*
 * Runs the import subcommand on the terminal. run() answers --help, parse() turns the arguments
 * into a Request, and import() then works in order: it checks the folder, reads the file, checks
 * the columns, builds the entries, writes the list, writes the settings of a new event and returns
 * the report. Each refusal returns a TerminalAnswer at once, so no later step runs. A usage
 * mistake exits with 2 and the usage text, any other refusal with 1, and success with 0.
 */
#include "participants/command_line_import.h"

#include "participants/list_import.h"
#include "participants/list_import_file.h"
#include "participants/list_import_report.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "spreadsheet/table_reader.h"

#include <QDateTime>
#include <QFileInfo>
#include <optional>

namespace command_line_import {
namespace {

// The command line's choices before any file is read. choice goes to the list builder and the
// report; file, folder, sheet and unique are used by import() itself.
struct Request {
    QString file;
    QString folder;
    list_import::Choice choice;
    int sheet = 0; // 0-based
    // --unique / --keep-repeats; by default a spreadsheet's repeated rows are dropped and a
    // text list's repeated lines kept.
    std::optional<bool> unique;
};

// CR LF inside the message becomes LF, and the prefix names the command. The text goes in the
// third field and the second stays empty.
TerminalAnswer failure(int exitCode, QString message) {
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return {exitCode, {}, QStringLiteral("sortilo import: %1\n").arg(message)};
}

// Usage mistakes exit with 2 and follow the message with the whole usage text.
TerminalAnswer usageError(const QString& message) {
    return {2, {}, QStringLiteral("sortilo import: %1\n%2").arg(message, usage())};
}

// "2,3" -> {1, 2}; nothing when a part is no column number from 1.
std::optional<QList<int>> parseColumns(const QString& text) {
    QList<int> columns;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int column = part.trimmed().toInt(&ok);
        if (!ok || column < 1)
            return std::nullopt;
        columns.append(column - 1);
    }
    return columns;
}

// The option's value, given as "--name value" or "--name=value"; i moves past it.
std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i,
                                   const QString& name) {
    // '--sheet=2' gives '2' and leaves i as it is. '--sheet 2' takes the next argument and moves i
    // onto it, so parse() does not read it again as a positional. A last argument with no '='
    // gives nothing, which every caller turns into a usage error.
    if (arguments[i].startsWith(name + u'='))
        return arguments[i].mid(name.size() + 1);
    if (i + 1 < arguments.size())
        return arguments[++i];
    return std::nullopt;
}

std::optional<TerminalAnswer> parse(const QStringList& arguments, Request& request) {
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--header")) {
            request.choice.header = true; // the titles row is found
        } else if (a.startsWith(QLatin1String("--header-row"))) {
            const auto value = optionValue(arguments, i, QStringLiteral("--header-row"));
            bool ok = false;
            request.choice.titlesRow = value ? value->toInt(&ok) - 1 : -1;
            if (!ok || request.choice.titlesRow < 0)
                return usageError(QStringLiteral("--header-row takes a row number from 1"));
            request.choice.header = true;
        } else if (a == QLatin1String("--skip-hidden")) {
            request.choice.skipHidden = true;
        } else if (a == QLatin1String("--unique")) {
            request.unique = true;
        } else if (a == QLatin1String("--keep-repeats")) {
            request.unique = false;
        } else if (a.startsWith(QLatin1String("--columns"))) {
            // One bad part refuses the whole option: '2,x' or '0,3' gives nothing.
            const auto value = optionValue(arguments, i, QStringLiteral("--columns"));
            const auto columns = value ? parseColumns(*value) : std::nullopt;
            if (!columns)
                return usageError(
                    QStringLiteral("--columns takes column numbers from 1, e.g. 2,3"));
            request.choice.columns = *columns;
        } else if (a.startsWith(QLatin1String("--sheet"))) {
            const auto value = optionValue(arguments, i, QStringLiteral("--sheet"));
            bool ok = false;
            // '--sheet 1' gives 0, the first sheet. A number past the workbook's last sheet can
            // only be found after the file is read.
            request.sheet = value ? value->toInt(&ok) - 1 : -1;
            if (!ok || request.sheet < 0)
                return usageError(QStringLiteral("--sheet takes a sheet number from 1"));
        } else if (a.startsWith(QLatin1String("--"))) {
            return usageError(QStringLiteral("unknown option '%1'").arg(a));
        } else {
            positional << a;
        }
    }
    // Options and the two positionals may come in any order: the first positional is the file and
    // the second is the folder.
    if (positional.size() != 2)
        return usageError(QStringLiteral("a file and an event folder are needed"));
    request.file = positional[0];
    request.folder = positional[1];
    return std::nullopt;
}

// max(columnCount, 1) lets column 1 pass even on a table with no columns. Example: --columns 5 on
// a 3-column table gives index 4, which is refused with 3 and 5 in the message.
std::optional<TerminalAnswer> checkColumns(const Request& request, const CellTable& table) {
    for (const int column : request.choice.effectiveColumns()) {
        if (column >= std::max(table.columnCount(), 1))
            return failure(1, QStringLiteral("表格只有 %1 列，没有第 %2 列。")
                                  .arg(table.columnCount())
                                  .arg(column + 1));
    }
    return std::nullopt;
}

TerminalAnswer import(Request request, const NewEventSettings& newEventSettings) {
    if (!QFileInfo(request.folder).isDir())
        return failure(1, QStringLiteral("活动文件夹不存在：%1").arg(request.folder));
    const EventFolder folder(request.folder);
    // A folder for which startedReason gives a reason is refused before the file is read.
    if (const auto reason = list_import_file::startedReason(folder))
        return failure(1, list_import_file::refusalText(*reason));
    const table_reader::Outcome read = table_reader::read(request.file, request.sheet);
    if (!read.ok())
        return failure(1, read.error);
    // Only the read tells how many sheets there are, so an out-of-range --sheet on a workbook is
    // caught here. The check applies to workbooks only.
    if (read.format == table_reader::Format::Xlsx && request.sheet >= read.sheetNames.size())
        return failure(1, QStringLiteral("工作簿只有 %1 个工作表。").arg(read.sheetNames.size()));
    if (const auto refused = checkColumns(request, read.table))
        return *refused;
    // Without --unique or --keep-repeats, repeats are dropped for every format except Text, and
    // kept for Text.
    request.choice.keepFirstOnly =
        request.unique.value_or(read.format != table_reader::Format::Text);
    const list_import::Outcome built = list_import::build(read.table, request.choice);
    // Returning here means nothing is written, so an existing list stays as it was.
    if (built.entries == 0)
        return failure(1, QStringLiteral("所选的列中没有可导入的条目。"));
    // A folder without an event becomes a whole new one, so it opens with its prize levels.
    const bool newEvent = newEventSettings && !EventFolder::holdsEvent(request.folder);
    list_import_file::Written written;
    QString error;
    if (!list_import_file::write(folder, built, table_reader::isTable(read),
                                 QDateTime::currentDateTime(), &written, &error))
        return failure(1, QStringLiteral("参与名单未能写入：%1").arg(error));
    // The settings come after the list, so when they fail the new list is already written and
    // stays.
    if (newEvent && !newEventSettings(folder, &error))
        return failure(1, QStringLiteral("活动设置 peizhi.a 未能写入：%1").arg(error));
    QString report = list_import_report::text(QFileInfo(request.file).fileName(),
                                              table_reader::describe(read), request.choice, built);
    report += QStringLiteral("已写入：%1\n").arg(folder.path(event_files::participantList()));
    if (newEvent)
        report += QStringLiteral("新建活动：%1\n").arg(folder.path(event_files::configuration()));
    if (!written.keptList.isEmpty())
        report += QStringLiteral("原名单已保存为：%1\n").arg(written.keptList);
    // On success the report goes in the second field and the third stays empty.
    return {0, report, {}};
}

} // namespace

QString usage() {
    return QStringLiteral(
        "Usage: sortilo import FILE EVENT-FOLDER [--columns 2,3] [--header | --header-row N] "
        "[--skip-hidden] [--unique | --keep-repeats] [--sheet N]\n"
        "  --header        the sheet has a row of column titles: it is found (below a title\n"
        "                  and notes), and it and the rows above it give no entries\n"
        "  --header-row N  the column titles are in row N\n"
        "  --skip-hidden   rows hidden in the sheet (by hand or by a filter) give no entries\n"
        "  --unique        only the first of equal entries (the default for a workbook, .csv)\n"
        "  --keep-repeats  every equal entry (the default for a .txt list)\n");
}

TerminalAnswer run(const QStringList& arguments, const NewEventSettings& newEventSettings) {
    // --help or -h anywhere among the arguments wins over everything else, even a mistake, and
    // exits with 0.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return {0, usage(), {}};
    Request request;
    if (const auto refused = parse(arguments, request))
        return *refused;
    return import(request, newEventSettings);
}

} // namespace command_line_import
