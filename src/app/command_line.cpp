#include "app/command_line.h"

#include "app/export_command.h"

namespace command_line {

QString versionText() {
    return QStringLiteral("sortilo " SORTILO_VERSION "\n");
}

QString helpText() {
    return QStringLiteral(
        "Usage: sortilo [EVENT-FOLDER]\n"
        "       sortilo export EVENT-FOLDER OUTPUT.xlsx|OUTPUT.csv|OUTPUT.txt\n"
        "A live prize draw for events, shown on a projector.\n"
        "\n"
        "EVENT-FOLDER holds the event's files: the participant list 抽奖号码库.txt, the\n"
        "settings peizhi.a, the results 抽奖结果.txt and the pictures and sounds.\n"
        "Without it, the program's own folder is used when it holds an event; otherwise a\n"
        "start window offers the recent events, \"打开活动文件夹…\" and \"新建活动…\".\n"
        "\n"
        "export writes the event's results (抽奖结果.txt) to OUTPUT without opening a window:\n"
        "an Excel workbook (.xlsx) or CSV for spreadsheets (.csv, UTF-8) with one row per\n"
        "winner (level, number within the level, entry, forfeit status), or the results log\n"
        "as it is (.txt). It exits with 0, or with 1 and a message when the event has no\n"
        "results file or the file cannot be written.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n");
}

std::optional<Answer> answerWithoutWindow(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Answer{0, helpText(), {}};
        if (argument == QLatin1String("--version"))
            return Answer{0, versionText(), {}};
    }
    if (arguments.size() > 1 && arguments[1] == QLatin1String("export"))
        return export_command::run(arguments.mid(2));
    // Single-dash words belong to Qt (-platform, -style); "--" words are ours.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("--")))
            return Answer{2,
                          {},
                          QStringLiteral("sortilo: unknown option '%1'\n"
                                         "Try 'sortilo --help' for more information.\n")
                              .arg(argument)};
    }
    return std::nullopt;
}

} // namespace command_line
