/*
 * Checks that command_line::answerWithoutWindow settles help, version, unknown options and the
 * export subcommand on its own, returning an exit code and text for one stream. It returns nothing
 * when the program should go on to its window: with no argument, with a folder, or with Qt's own
 * -platform option. Help wins over an unknown option that follows it. The last test pins the exact
 * version line and checks that the help text names the start window's choices and the list file,
 * and ends with a newline.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. Both text fields are expected substrings of the answer's streams, so an
// empty one puts no demand on that stream.
struct Case {
    QStringList arguments;
    std::optional<int> exitCode; // nothing: the program goes on to its window
    const char* standardOutput;  // contained in the answer
    const char* standardError;   //
};

} // namespace

TEST(CommandLine, AnswersHelpVersionAndUnknownOptionsWithoutAWindow) {
    const Case cases[] = {
        {{"sortilo", "--version"}, 0, "sortilo 4.8\n", ""},
        {{"sortilo", "/srv/event", "--version"}, 0, "sortilo 4.8\n", ""},
        {{"sortilo", "--help"}, 0, "Usage: sortilo [EVENT-FOLDER]", ""},
        {{"sortilo", "-h"}, 0, "--version  show the version and exit", ""},
        {{"sortilo", "--help", "--bogus"}, 0, "Usage: sortilo", ""},
        {{"sortilo", "--bogus"}, 2, "", "sortilo: unknown option '--bogus'"},
        {{"sortilo", "/srv/event", "--full-screen"}, 2, "", "Try 'sortilo --help'"},
        {{"sortilo"}, std::nullopt, "", ""},
        {{"sortilo", "/srv/event"}, std::nullopt, "", ""},
        {{"sortilo", "-platform", "offscreen"}, std::nullopt, "", ""}, // Qt's own option
        {{"sortilo", "export"}, 2, "", "Usage: sortilo export EVENT-FOLDER"},
        {{"sortilo", "export", "a", "b.xlsx", "c"}, 2, "", "expects an event folder"},
        {{"sortilo", "export", "--help"}, 0, "sortilo export EVENT-FOLDER OUTPUT.xlsx", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto answer = command_line::answerWithoutWindow(c.arguments);
        // Stops the test on a mismatch, so that *c.exitCode below is only read when the case
        // expects an answer.
        ASSERT_EQ(answer.has_value(), c.exitCode.has_value());
        if (!answer)
            continue;
        EXPECT_EQ(answer->exitCode, *c.exitCode);
        EXPECT_TRUE(answer->standardOutput.contains(QString::fromUtf8(c.standardOutput)))
            << answer->standardOutput.toStdString();
        EXPECT_TRUE(answer->standardError.contains(QString::fromUtf8(c.standardError)));
        // Each answer goes to exactly one of the two streams.
        EXPECT_NE(answer->standardOutput.isEmpty(), answer->standardError.isEmpty());
    }
}

TEST(CommandLine, VersionIsOneLineAndHelpNamesTheStartWindowChoices) {
    EXPECT_EQ(command_line::versionText(), QStringLiteral("sortilo 4.8\n"));
    const QString help = command_line::helpText();
    EXPECT_TRUE(help.contains(QStringLiteral("\"打开活动文件夹…\"")));
    EXPECT_TRUE(help.contains(QStringLiteral("\"新建活动…\"")));
    EXPECT_TRUE(help.contains(QStringLiteral("抽奖号码库.txt")));
    EXPECT_TRUE(help.endsWith('\n'));
}
