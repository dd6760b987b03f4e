#include "platform/event_files.h"
#include "support/gui/commands_fixture.h"
#include "support/read_only_folder.h"

#include <QDir>

class ResultsExportControllerTest : public CommandsTest {
  protected:
    // The operator keeps the event's own results file in the save dialog, and answers the
    // offer to open the written file.
    void exportToEventResultsFile(msgbox::Answer open = msgbox::Answer::Yes) {
        dialogs().saveFileAnswers.push_back(f.folder.path(event_files::results()));
        dialogs().messageAnswers.push_back(open);
        ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::exportResults));
    }
};

TEST_F(ResultsExportControllerTest, WritesTheResultsAndOpensTheFileOnlyWhenAsked) {
    defineLevel(2, "一等奖", "5", "2");
    loadParticipants(10);
    selectLevel("一等奖");
    drawLevel("一等奖");
    // Something else replaced the file meanwhile: the export writes the results again.
    f.folder.writeFile(event_files::results(), "edited by hand");

    ASSERT_NO_FATAL_FAILURE(exportToEventResultsFile());

    EXPECT_EQ(resultsFile(), engine().results().buffer());
    EXPECT_EQ(engine().results().buffer().count("\r\n"), 2);
    EXPECT_EQ(f.fakes.shell.opened, QStringList{f.folder.path(event_files::results())});
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_EQ(dialogs().messages[0].style, msgbox::kOpenDefaultClose);
    EXPECT_TRUE(dialogs().messages[0].text.contains(f.folder.path(event_files::results())));

    // Left closed (the default), nothing opens over the draw window.
    ASSERT_NO_FATAL_FAILURE(exportToEventResultsFile(msgbox::Answer::No));
    EXPECT_EQ(f.fakes.shell.opened.size(), 1);
    EXPECT_EQ(dialogs().messages.size(), 2);
}

TEST_F(ResultsExportControllerTest, AnEarlierRunsFileIsKeptBeforeTheFirstWrite) {
    f.folder.writeFile(event_files::results(), codec::cp("张三  ------  特等奖\r\n"));
    ASSERT_NO_FATAL_FAILURE(exportToEventResultsFile());

    EXPECT_EQ(resultsFile(), QByteArray());
    const QStringList kept =
        QDir(f.folder.dir()).entryList({QStringLiteral("抽奖结果-*.txt")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(f.folder.readFile(QLatin1Char('/') + kept[0]), codec::cp("张三  ------  特等奖\r\n"));
    EXPECT_EQ(f.fakes.shell.opened.size(), 1);
}

TEST_F(ResultsExportControllerTest, AFailedWriteIsReportedAndNothingOpens) {
    defineLevel(2, "一等奖", "5", "1");
    loadParticipants(10);
    selectLevel("一等奖");
    drawLevel("一等奖");
    const QByteArray before = resultsFile();
    {
        ReadOnlyFolder guard(f.folder.dir());
        if (!guard.active())
            GTEST_SKIP() << "the file system cannot make the folder read-only";
        // The results file itself is writable: only replacing it atomically can fail.
        engine().results().appendResult(codec::cp("员工99"), codec::cp("一等奖"));
        ASSERT_NO_FATAL_FAILURE(exportToEventResultsFile());
    }
    dialogs().messageAnswers.clear(); // no offer to open what was not written
    ASSERT_EQ(dialogs().messages.size(), 1);
    const QString message = dialogs().messages[0].text;
    EXPECT_TRUE(message.contains(QStringLiteral("抽奖结果.txt"))) << message.toStdString();
    EXPECT_TRUE(f.fakes.shell.opened.isEmpty());
    EXPECT_EQ(resultsFile(), before);
}
