/*
 * Starts the program. It takes --remote[=PORT] out of the raw arguments, answers terminal-only
 * requests before any QApplication exists, chooses the event folder and runs App on it, starting
 * the remote service when asked. It exits with 2 for a bad --remote option, with the terminal
 * answer's code, with launch_failure's result, or with 0 when the start window is cancelled.
 * Otherwise it exits with the event loop's result.
 */
#include "app/command_line.h"
#include "app/launch.h"
#include "app/ui/app.h"
#include "app/ui/launch_failure.h"
#include "app/ui/start_window.h"
#include "event/recent_events.h"
#include "platform/ui/qt_dialogs.h"
#include "remote/remote_option.h"

#include <QApplication>
#include <cstdio>

namespace {

// argv is decoded here because QApplication::arguments() cannot be used before the application
// object exists.
QStringList rawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    // --remote[=PORT] switches the network service on once the program runs.
    const remote_option::Parsed remote = remote_option::take(rawArguments(argc, argv));
    if (!remote.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(remote.error));
        return 2;
    }
    // --help and --version work without a display: no application object exists yet.
    if (const auto answer = command_line::answerWithoutWindow(remote.arguments)) {
        std::fputs(qPrintable(answer->standardOutput), stdout);
        std::fputs(qPrintable(answer->standardError), stderr);
        return answer->exitCode;
    }
    QApplication application(argc, argv);
    QString error;
    // --remote is taken out again, this time from the application's arguments, so launch::choose
    // sees only the folder argument.
    const auto choice = launch::choose(remote_option::take(QApplication::arguments()).arguments,
                                       QCoreApplication::applicationDirPath(), &error);
    if (!choice) {
        QtDialogs dialogs;
        return launch_failure::report(error, dialogs, QGuiApplication::platformName());
    }
    App::prepareApplication();

    RecentEvents recent;
    std::optional<EventFolder> folder = choice->folder;
    if (choice->source == launch::Source::StartWindow) {
        QtDialogs dialogs;
        StartWindow start(recent, dialogs);
        dialogs.setOwner(&start);
        if (start.exec() != QDialog::Accepted)
            return 0;
        folder.emplace(start.chosenFolder());
    } else if (choice->source == launch::Source::Argument) {
        // Only a folder given on the command line is added to the recent events here. An event
        // found in the program's folder is not added.
        recent.add(folder->dir());
    }
    App sortilo(*folder);
    sortilo.start();
    // The remote service is started only after App::start has set the event up.
    if (remote.request)
        sortilo.startRemote(*remote.request);
    return QApplication::exec();
}
