/*
 * Tests writing an imported list into an event folder. startedReason says whether the event has
 * already begun, and refusalText turns that reason into a message pointing to 软件初始化. write moves
 * the current list aside under a time-stamped name, writes the new list and, when asked, the
 * columns record. A failing write must leave the folder as it was.
 */
#include "participants/list_import_file.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "support/read_only_folder.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Two entries of name and department, with no title row, both columns chosen and repeats kept.
list_import::Outcome twoEntries() {
    CellTable table;
    for (const char* name : {"郑伟", "李雷"}) {
        table.beginRow();
        table.addCell(QString::fromUtf8(name));
        table.addCell(QStringLiteral("销售部"));
    }
    return list_import::build(table, {{0, 1}, false, false});
}

// A fixed clock, so the name given to the kept list can be checked exactly.
const QDateTime kNow(QDate(2026, 12, 13), QTime(8, 15, 30));

} // namespace

TEST(ListImportFileTest, AnEventThatHasStartedRefusesAnImport) {
    struct Case {
        const char* what;
        std::function<void(const TempEventFolder&)> prepare;
        bool started;
    };
    // Only signs of a draw count as started: an entry in the results file, saved progress, a
    // recovery record, or a nonzero count under [jindu]. An empty results file or a zero count
    // does not count.
    const Case cases[] = {
        {"a fresh event", [](const TempEventFolder&) {}, false},
        {"an empty results file",
         [](const TempEventFolder& f) { f.writeFile(event_files::results(), "\r\n"); }, false},
        {"drawn counts of zero",
         [](const TempEventFolder& f) {
             f.writeConfig({"[jindu]", "计数1=0"});
         },
         false},
        {"a winner in the results file",
         [](const TempEventFolder& f) {
             f.writeFile(event_files::results(), codec::cp("郑伟  ------  一等奖\r\n"));
         },
         true},
        {"saved progress",
         [](const TempEventFolder& f) {
             f.writeFile(event_files::progress(), codec::cp("李雷\r\n"));
         },
         true},
        {"a recovery record",
         [](const TempEventFolder& f) { f.writeFile(event_files::recoveryState(), "x"); }, true},
        {"a drawn count in peizhi.a",
         [](const TempEventFolder& f) {
             f.writeConfig({"[zbt]", "zbt=年会", "[jindu]", "计数3=2"});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempEventFolder folder;
        c.prepare(folder);
        // A reason comes back only for a started event, and its refusal text must send the
        // operator to 软件初始化.
        const std::optional<QString> reason = list_import_file::startedReason(folder.folder());
        EXPECT_EQ(reason.has_value(), c.started);
        if (reason) {
            EXPECT_TRUE(
                list_import_file::refusalText(*reason).contains(QStringLiteral("“软件初始化”")));
        }
    }
}

TEST(ListImportFileTest, TheOldListIsKeptAndTheNewOneWrittenWithItsColumns) {
    TempEventFolder folder;
    folder.writeList({"旧名单1", "旧名单2"});
    const QByteArray oldList = folder.readFile(event_files::participantList());
    list_import_file::Written written;
    QString error;
    // The third argument asks for the columns record as well, and the time gives the kept list its
    // name.
    ASSERT_TRUE(
        list_import_file::write(folder.folder(), twoEntries(), true, kNow, &written, &error))
        << error.toStdString();

    EXPECT_EQ(written.keptList, QStringLiteral("抽奖号码库-20261213-081530.txt"));
    EXPECT_EQ(folder.readFile(event_files::participantListBeforeImport("20261213-081530")),
              oldList);
    EXPECT_EQ(folder.readFile(event_files::participantList()),
              codec::cp("郑伟 销售部\r\n李雷 销售部\r\n"));
    // The record gets numbered titles because the entries came without a title row; its values are
    // tab-separated, one row per entry, in list order.
    EXPECT_EQ(folder.readFile(event_files::importedColumns()),
              codec::cp("列1\t列2\r\n郑伟\t销售部\r\n李雷\t销售部\r\n"));

    // A second import in the same second keeps the list it replaces under a name of its own.
    ASSERT_TRUE(
        list_import_file::write(folder.folder(), twoEntries(), true, kNow, &written, &error));
    EXPECT_EQ(written.keptList, QStringLiteral("抽奖号码库-20261213-081530-2.txt"));
}

TEST(ListImportFileTest, APlainTextListRemovesTheColumnsOfAnEarlierImport) {
    TempEventFolder folder;
    list_import_file::Written written;
    QString error;
    ASSERT_TRUE(
        list_import_file::write(folder.folder(), twoEntries(), true, kNow, &written, &error));
    EXPECT_TRUE(written.keptList.isEmpty()); // there was no list to keep
    ASSERT_TRUE(folder.exists(event_files::importedColumns()));
    // Written without the columns record, the import deletes the record left by the first import,
    // so it does not stay beside a list it wasn't written for.
    ASSERT_TRUE(
        list_import_file::write(folder.folder(), twoEntries(), false, kNow, &written, &error));
    EXPECT_FALSE(folder.exists(event_files::importedColumns()));
    EXPECT_TRUE(folder.exists(event_files::participantList()));
}

TEST(ListImportFileTest, AReadOnlyFolderFailsWithAReasonAndChangesNothing) {
    TempEventFolder folder;
    folder.writeList({"旧名单"});
    const QByteArray before = folder.readFile(event_files::participantList());
    ReadOnlyFolder readOnly(folder.dir());
    // ReadOnlyFolder may be unable to take write access away on some systems; the test is then
    // skipped rather than failed.
    if (!readOnly.active())
        GTEST_SKIP() << "the file system cannot make a folder read-only";
    QString error;
    // A null Written is accepted, and on failure the error text is filled in.
    EXPECT_FALSE(
        list_import_file::write(folder.folder(), twoEntries(), true, kNow, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(folder.readFile(event_files::participantList()), before);
    // The folder still holds only the old list: no kept copy or partly written file is left
    // behind.
    EXPECT_EQ(QDir(folder.dir()).entryList(QDir::Files).size(), 1);
}
