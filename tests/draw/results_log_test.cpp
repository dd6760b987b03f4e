/*
 * Tests the results log: how winner and forfeit lines are written, how a results file left by an
 * earlier run is copied once to a dated name, how a resumed run continues the file, and how write
 * or backup failures are reported while the buffer is kept. Each test gets a fresh temporary event
 * folder and a log whose clock is the fixture's `now`, so backup names are predictable. `save()`
 * wraps `log.save` and prints the error text whenever a save fails.
 */
#include "draw/results_log.h"
#include "platform/text_codec.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Converts a UTF-8 literal with `codec::cp`, so expected bytes are in the same encoding as the
// bytes the log writes and the file holds.
QByteArray cp(const char* utf8) {
    return codec::cp(utf8);
}

class ResultsLogTest : public ::testing::Test {
  protected:
    TempEventFolder temp;
    // The fixed moment becomes the backup suffix, date then time, as in the `-20261212-203015`
    // names below; tests move it by changing `now`.
    QDateTime now{QDate(2026, 12, 12), QTime(20, 30, 15)};
    // Declared after `temp` and `now` because it uses both: members are built in order. The lambda
    // reads `now` on every call, so later changes to `now` reach the log.
    ResultsLog log{temp.folder(), [this] { return now; }};

    QByteArray file() const { return temp.readFile("\\抽奖结果.txt"); }
    // Every file in the folder except the main results file, so backups and leftovers show up
    // here.
    QStringList otherFiles() const {
        QStringList names = QDir(temp.dir()).entryList(QDir::Files);
        names.removeAll(QStringLiteral("抽奖结果.txt"));
        return names;
    }
    // Passes an error string so that a failed save prints its reason in the test output.
    bool save() {
        QString error;
        const bool ok = log.save(&error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }
};

// A winner line is the entry, two spaces, six dashes, two spaces, the level, then CRLF. A forfeit
// line is the full-width bracketed notice, and an empty name still gets a line.
TEST_F(ResultsLogTest, OneLinePerWinnerAndForfeit) {
    log.appendResult("12345678901", cp("一等奖"));
    log.appendResult(cp("张三"), cp("一等奖"));
    log.appendForfeit(cp("张三"));
    log.appendForfeit("");
    ASSERT_TRUE(save());
    const QByteArray expected = "12345678901  ------  " + cp("一等奖") + "\r\n" + cp("张三") +
                                "  ------  " + cp("一等奖") + "\r\n" + cp("（张三---放弃领奖）") +
                                "\r\n" + cp("（---放弃领奖）") + "\r\n";
    EXPECT_EQ(log.buffer(), expected);
    EXPECT_EQ(file(), expected);
    EXPECT_EQ(log.filePath(), temp.path("\\抽奖结果.txt"));
}

TEST_F(ResultsLogTest, EntriesWithFourSpacesStayOnOneLine) {
    // In row mode the whole buffer used to have every run of four spaces turned into a line
    // break, splitting such entries; only the winner's own separator may become a line end.
    const QByteArray spaced = cp("张    三");
    // Its two trailing spaces plus the separator's two make four spaces in a row, which must also
    // stay inside the line.
    const QByteArray trailing = "ab  ";
    log.appendResult(spaced, cp("二等奖"));
    log.appendResult(trailing, cp("二等奖"));
    ASSERT_TRUE(save());
    // Two CRLF-ended lines split on '\n' give three pieces: each line keeps its '\r', and the last
    // piece is empty.
    const QList<QByteArray> lines = file().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], spaced + "  ------  " + cp("二等奖") + "\r");
    EXPECT_EQ(lines[1], trailing + "  ------  " + cp("二等奖") + "\r");
    EXPECT_EQ(lines[2], QByteArray());
}

// The file found before the first save is copied, bytes unchanged, to a name stamped with the
// clock, and only then replaced.
TEST_F(ResultsLogTest, EarlierRunsFileIsKeptOnceUnderADatedName) {
    temp.writeFile("\\抽奖结果.txt", "old run\r\n");
    log.appendResult("a", "L");
    ASSERT_TRUE(save());
    EXPECT_EQ(file(), "a  ------  L\r\n");
    EXPECT_EQ(otherFiles(), QStringList{QStringLiteral("抽奖结果-20261212-203015.txt")});
    EXPECT_EQ(temp.readFile("\\抽奖结果-20261212-203015.txt"), "old run\r\n");
    EXPECT_EQ(log.backupPath(), temp.path("\\抽奖结果-20261212-203015.txt"));

    // Later writes of the same run replace the file without further copies.
    now = now.addSecs(60);
    // A minute later a new backup would get a new name, so finding still only one extra file shows
    // no second copy is made in the same run.
    log.appendResult("b", "L");
    ASSERT_TRUE(save());
    EXPECT_EQ(otherFiles().size(), 1);
    EXPECT_EQ(file(), "a  ------  L\r\nb  ------  L\r\n");
}

// When the dated name is already taken, `-2` goes before `.txt` and the older backup keeps its
// contents.
TEST_F(ResultsLogTest, ABackupNeverOverwritesAnEarlierBackup) {
    temp.writeFile("\\抽奖结果-20261212-203015.txt", "first backup");
    temp.writeFile("\\抽奖结果.txt", "second run");
    log.appendResult("a", "L");
    ASSERT_TRUE(save());
    EXPECT_EQ(temp.readFile("\\抽奖结果-20261212-203015.txt"), "first backup");
    EXPECT_EQ(temp.readFile("\\抽奖结果-20261212-203015-2.txt"), "second run");
}

TEST_F(ResultsLogTest, NoEarlierFileMeansNoBackup) {
    log.appendResult("a", "L");
    ASSERT_TRUE(save());
    // A file that appears later is this run's own: it is never copied.
    log.appendResult("b", "L");
    ASSERT_TRUE(save());
    EXPECT_TRUE(otherFiles().isEmpty());
    // `backupPath` stays empty when no backup was made.
    EXPECT_TRUE(log.backupPath().isEmpty());
}

// `resumeFromFile` loads the existing file into the buffer and treats it as this run's own, so the
// save appends to it and makes no backup.
TEST_F(ResultsLogTest, AResumedRunContinuesTheFileWithoutBackup) {
    temp.writeFile("\\抽奖结果.txt", "x  ------  L\r\n");
    log.resumeFromFile();
    EXPECT_EQ(log.buffer(), "x  ------  L\r\n");
    log.appendResult("y", "L");
    ASSERT_TRUE(save());
    EXPECT_EQ(file(), "x  ------  L\r\ny  ------  L\r\n");
    EXPECT_TRUE(otherFiles().isEmpty());
}

// A missing file gives an empty buffer. `resumeWithBuffer` then sets the buffer to the bytes
// given.
TEST_F(ResultsLogTest, ResumeWithAMissingFileStartsEmpty) {
    log.resumeFromFile();
    EXPECT_TRUE(log.buffer().isEmpty());
    log.resumeWithBuffer("kept\r\n");
    EXPECT_EQ(log.buffer(), "kept\r\n");
}

// With the folder gone the save fails, the error names the results file, and the buffer keeps both
// entries. After the folder is back, the next save writes the whole buffer, including the entry
// whose save failed.
TEST_F(ResultsLogTest, AFailedWriteReportsTheFileAndKeepsEverything) {
    log.appendResult("a", "L");
    ASSERT_TRUE(save());
    const QString dir = temp.dir();
    ASSERT_TRUE(QDir(dir).removeRecursively()); // the folder is gone: nothing can be written
    log.appendResult("b", "L");
    QString error;
    EXPECT_FALSE(log.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("抽奖结果.txt"))) << error.toStdString();
    EXPECT_EQ(log.buffer(), "a  ------  L\r\nb  ------  L\r\n");

    ASSERT_TRUE(QDir().mkpath(dir));
    log.appendForfeit("a");
    ASSERT_TRUE(save());
    EXPECT_EQ(file(), "a  ------  L\r\nb  ------  L\r\n" + cp("（a---放弃领奖）") + "\r\n");
}

TEST_F(ResultsLogTest, AFailedBackupIsReportedAndNothingIsReplaced) {
    // An earlier "file" that cannot be copied (here a directory in its place): the new results
    // must not be written over it, and the next save tries again.
    ASSERT_TRUE(QDir().mkpath(temp.path("\\抽奖结果.txt")));
    log.appendResult("a", "L");
    QString error;
    EXPECT_FALSE(log.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("抽奖结果-20261212-203015.txt")))
        << error.toStdString();
    // The blocking directory is left in place.
    EXPECT_TRUE(QFileInfo(temp.path("\\抽奖结果.txt")).isDir());
    EXPECT_EQ(log.buffer(), "a  ------  L\r\n");
    // A failed backup records no backup path, so the next save tries the backup again.
    EXPECT_TRUE(log.backupPath().isEmpty());

    ASSERT_TRUE(QDir(temp.path("\\抽奖结果.txt")).removeRecursively());
    // With the directory removed there is nothing left to back up, and this save writes the
    // buffer.
    ASSERT_TRUE(save());
    EXPECT_EQ(file(), "a  ------  L\r\n");
}

} // namespace
