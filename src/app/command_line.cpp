/*
 * Answers the command-line requests that need no window. Import and export run here, --help and
 * --version print their text, and any other "--" word is refused with exit code 2. Nothing is
 * returned when the program should go on to open its window. The order of checks matters: import
 * gets its arguments before help is looked for, while export is checked only after help and
 * version.
 */
#include "app/command_line.h"

#include "event/new_event.h"
#include "participants/command_line_import.h"
#include "results/command_line_export.h"

namespace command_line {

QString versionText() {
    // SORTILO_VERSION must be a string-literal macro so that it joins the surrounding literals at
    // compile time.
    return QStringLiteral("sortilo " SORTILO_VERSION "\n");
}

QString helpText() {
    return QStringLiteral(
        "Usage: sortilo [EVENT-FOLDER] [--remote[=PORT]]\n"
        "       sortilo import FILE EVENT-FOLDER [--columns 2,3] [--header]\n"
        "                      [--unique | --keep-repeats] [--sheet N]\n"
        "       sortilo export EVENT-FOLDER OUTPUT.xlsx|OUTPUT.csv|OUTPUT.txt\n"
        "A live prize draw for events, shown on a projector.\n"
        "\n"
        "EVENT-FOLDER holds the event's files: the participant list 抽奖号码库.txt, the\n"
        "settings peizhi.a, the results 抽奖结果.txt and the pictures and sounds.\n"
        "Without it, the program's own folder is used when it holds an event; otherwise a\n"
        "start window offers the recent events, \"打开活动文件夹…\" and \"新建活动…\".\n"
        "\n"
        "sortilo import writes the event's participant list from an Excel workbook (.xlsx),\n"
        "a .csv or a .txt file, as the menu entry \"导入参与名单…\" does, and prints the\n"
        "report: --columns chooses the columns (numbered from 1, joined with one space in\n"
        "the order given; the first column without it), --header skips the first row as\n"
        "column titles, --unique keeps only the first of equal entries (the default for a\n"
        "workbook or .csv), --keep-repeats keeps them all (the default for a .txt list),\n"
        "--sheet chooses the workbook's sheet (from 1). It refuses an event that has\n"
        "started (exit code 1). In a folder without an event it makes a new event there,\n"
        "with the default settings peizhi.a, as \"新建活动…\" does.\n"
        "To open an event folder named \"import\", write ./import.\n"
        "\n"
        "sortilo export writes the event's results (抽奖结果.txt) to OUTPUT without opening\n"
        "a window: an Excel workbook (.xlsx) or CSV for spreadsheets (.csv, UTF-8) with one\n"
        "row per winner (level, number within the level, entry, forfeit status), or the\n"
        "results log as it is (.txt). It exits with 0, or with 1 and a message when the\n"
        "event has no results file or the file cannot be written.\n"
        "\n"
        "--remote switches the network service on at start (the phone remote and the live\n"
        "winners page, off otherwise): it listens on every network interface and prints one\n"
        "URL per line, each with a new secret token. Without PORT it uses port 8750, or any\n"
        "free port when that one is taken; PORT 0 takes any free port.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "      --remote[=PORT]\n"
        "                 switch the network service on\n");
}

std::optional<Answer> answerWithoutWindow(const QStringList& arguments) {
    // mid(2) drops the program and the word "import", so import sees its own options, even
    // "--help". writeDefaultSettings is passed so import can create an event in an empty folder.
    if (arguments.size() > 1 && arguments[1] == QLatin1String("import"))
        return command_line_import::run(arguments.mid(2), new_event::writeDefaultSettings);
    // Help and version are found at any position. For example, "sortilo export --help" prints the
    // help with exit code 0 and exports nothing.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Answer{0, helpText(), {}};
        if (argument == QLatin1String("--version"))
            return Answer{0, versionText(), {}};
    }
    if (arguments.size() > 1 && arguments[1] == QLatin1String("export"))
        return command_line_export::run(arguments.mid(2));
    // Single-dash words belong to Qt (-platform, -style); "--" words are ours.
    for (const QString& argument : arguments.mid(1)) {
        // The first "--" word is named in the message. --remote never gets this far, because main
        // removes it with remote_option::take beforehand.
        if (argument.startsWith(QLatin1String("--")))
            return Answer{2,
                          {},
                          QStringLiteral("sortilo: unknown option '%1'\n"
                                         "Try 'sortilo --help' for more information.\n")
                              .arg(argument)};
    }
    // Plain folder paths and single-dash Qt options reach here, and the window is opened for them.
    return std::nullopt;
}

} // namespace command_line
