/*
 * Starts the built program as a separate process on the offscreen platform and checks how it
 * refuses bad command lines, by its exit code and what it writes to standard error.
 */
#include "support/temp_event_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode;
    QString errors;
};

// Waits at most 20 seconds; a timeout fails the expectation, but the exit code and standard error
// are still returned.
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
    // A path to a plain file and a path that does not exist are refused alike.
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
    const ProgramRun run = runProgram({temp.dir(), temp.dir()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("usage")));
}
