/*
 * Runs the built program as a child process and checks its exit code and output for a path that is
 * not a folder, for too many arguments, and for the help and version options. Error runs use the
 * offscreen platform so that no screen is needed.
 */
#include "support/temp_event_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode;
    QString errors;
};

// A timeout is only an EXPECT, so the run still returns whatever exit code and stderr the process
// gave.
ProgramRun runProgram(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo"));
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start();
    EXPECT_TRUE(process.waitForFinished(20000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(ProgramArguments, ANameThatIsNotAFolderEndsWithCodeTwoAndAMessage) {
    TempEventFolder temp;
    temp.writeFile("/名单.txt", "x");
    // A plain file and a missing path must both be refused the same way, with the argument named
    // in the message.
    for (const QString& argument : {temp.path("/名单.txt"), temp.path("/没有这个文件夹")}) {
        SCOPED_TRACE(argument.toStdString());
        const ProgramRun run = runProgram({argument});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(argument)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("not an existing folder")));
    }
}

TEST(ProgramArguments, MoreThanOneArgumentEndsWithCodeTwo) {
    TempEventFolder temp;
    // Two copies of a valid folder still count as too many arguments.
    const ProgramRun run = runProgram({temp.dir(), temp.dir()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("usage")));
}

TEST(ProgramArguments, HelpAndVersionWorkWithoutADisplay) {
    struct Case {
        const char* option;
        const char* output;
    };
    // The version output is compared in full, including its newline; the help output only by its
    // start.
    for (const Case c : {Case{"--version", "sortilo 4.8\n"}, Case{"--help", "Usage: sortilo"}}) {
        SCOPED_TRACE(c.option);
        QProcess process;
        process.setProgram(QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo"));
        process.setArguments({QString::fromUtf8(c.option)});
        // A window would need this X display, which does not exist.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The display is unreachable while xcb is forced, so a normal zero exit shows that these
        // options need no display.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start();
        ASSERT_TRUE(process.waitForFinished(20000));
        // NormalExit tells a crash apart from a nonzero exit code.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).startsWith(c.output));
    }
}
