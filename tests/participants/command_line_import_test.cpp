/*
 * Tests the import subcommand both through command_line::answerWithoutWindow, which returns exit
 * code, standard output and standard error, and through the built program started with every
 * display variable removed. Inputs are written into temporary event folders: GBK .csv and .txt
 * files, a workbook built by zip_parts, and files that are broken or of no known kind. Exit code 2
 * with the usage marks bad arguments, 1 with a message a failed import that leaves the participant
 * list untouched, and 0 a written list checked byte for byte along with parts of the printed
 * report.
 */
#include "app/command_line.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "support/temp_event_folder.h"
#include "support/zip_parts.h"

#include <QProcess>
#include <gtest/gtest.h>

// "sortilo import" as scripts use it: through the command-line answer, and through the real
// program started without any display.
namespace {

// Prepends the program name and the subcommand; when answerWithoutWindow gives no answer the
// expectation fails and exit code -1 is returned, so every later check on the answer fails too.
command_line::Answer importWith(const QStringList& arguments) {
    const auto answer =
        command_line::answerWithoutWindow(QStringList{"sortilo", "import"} + arguments);
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(command_line::Answer{-1, {}, {}});
}

// A GBK .csv of the kind an office exports: a header, quotes around a separator, a blank row.
QByteArray staffCsv() {
    // Four lines: the header, 郑伟 whose quoted department holds a comma, a row of only separators,
    // and 李雷; with --header that is three rows read, two entries written and one blank row
    // skipped.
    return codec::cp("工号,姓名,部门\r\n1001,郑伟,\"销售部,华东\"\r\n,,\r\n1002,李雷,财务部\r\n");
}

} // namespace

TEST(ImportCommandTest, WrongArgumentsAreRefusedWithTheUsage) {
    // Each list lacks a required path, has an extra path, gives an option with no value, a zero or
    // a value that is not a number, or uses an unknown option; all must end with code 2 and the
    // usage.
    const QStringList cases[] = {{},
                                 {"only-a-file.csv"},
                                 {"a.csv", "folder", "extra"},
                                 {"a.csv", "folder", "--columns"},
                                 {"a.csv", "folder", "--columns", "0"},
                                 {"a.csv", "folder", "--columns=x"},
                                 {"a.csv", "folder", "--sheet", "0"},
                                 {"a.csv", "folder", "--header-row", "0"},
                                 {"a.csv", "folder", "--header-row=x"},
                                 {"a.csv", "folder", "--bogus"}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const command_line::Answer answer = importWith(arguments);
        EXPECT_EQ(answer.exitCode, 2);
        EXPECT_TRUE(answer.standardError.contains(QStringLiteral("Usage: sortilo import")));
    }
}

TEST(ImportCommandTest, ImportsFailWithAPlainMessageAndLeaveTheListAlone) {
    TempEventFolder event;
    event.writeList({"旧名单"});
    event.writeFile(QStringLiteral("/staff.csv"), staffCsv());
    event.writeFile(QStringLiteral("/empty.csv"), "\r\n,,\r\n");
    // The explicit length 10 keeps the two trailing zero bytes, which would otherwise end the
    // literal.
    event.writeFile(QStringLiteral("/picture.xlsx"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    event.writeFile(QStringLiteral("/notes.doc"), "hello");
    ASSERT_TRUE(zip_parts::writeWorkbook(event.path("/empty.xlsx"),
                                         {{QStringLiteral("Sheet1"), zip_parts::sheetXml({})}}));
    // The list is read once before all cases and compared after the last, so no failing import may
    // have changed it.
    const QByteArray list = event.readFile(event_files::participantList());
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The staff file has three columns, so column 4 fails; the last case names an event folder
    // that does not exist.
    const Case cases[] = {
        {{event.path("/missing.csv"), event.dir()}, "无法读取文件"},
        {{event.path("/notes.doc"), event.dir()}, "无法识别的文件格式"},
        {{event.path("/picture.xlsx"), event.dir()}, "不是有效的 Excel 工作簿"},
        {{event.path("/empty.xlsx"), event.dir()}, "没有可导入的条目"},
        {{event.path("/empty.csv"), event.dir()}, "没有可导入的条目"},
        {{event.path("/staff.csv"), event.dir(), "--columns", "4"}, "没有第 4 列"},
        {{event.path("/staff.csv"), event.path("/no-such-event")}, "活动文件夹不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const command_line::Answer answer = importWith(c.arguments);
        EXPECT_EQ(answer.exitCode, 1);
        EXPECT_TRUE(answer.standardError.contains(QString::fromUtf8(c.message)))
            << answer.standardError.toStdString();
        EXPECT_TRUE(answer.standardOutput.isEmpty());
    }
    EXPECT_EQ(event.readFile(event_files::participantList()), list);
}

TEST(ImportCommandTest, AStartedEventIsRefusedUntilItIsInitialised) {
    TempEventFolder event;
    event.writeList({"旧名单"});
    event.writeFile(QStringLiteral("/staff.csv"), staffCsv());
    // A results file that already holds a line marks the event as started, so the import is
    // refused and the old list stays as it was.
    event.writeFile(event_files::results(), codec::cp("旧名单  ------  一等奖\r\n"));
    const command_line::Answer answer = importWith({event.path("/staff.csv"), event.dir()});
    EXPECT_EQ(answer.exitCode, 1);
    EXPECT_TRUE(answer.standardError.contains(QStringLiteral("“软件初始化”")));
    EXPECT_EQ(event.readFile(event_files::participantList()), codec::cp("旧名单\r\n"));
}

// The program itself, with no display at all: no window system may be touched.
TEST(ImportCommandTest, TheRealProgramImportsWithoutADisplay) {
    TempEventFolder event;
    event.writeList({"旧名单"});
    event.writeFile(QStringLiteral("/staff.csv"), staffCsv());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(
        QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo"),
        {"import", event.path("/staff.csv"), event.dir(), "--columns", "2,3", "--header"});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // With --columns 2,3 and --header, the four lines give 3 rows read after the header; the row
    // of separators is skipped, leaving 2 entries.
    for (const char* part :
         {"格式：CSV（GBK，逗号分隔）", "使用的列：姓名 + 部门", "读取行数：3", "写入条目：2",
          "跳过空行：1", "重复条目：无", "原名单已保存为：抽奖号码库-"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(part))) << part << "\n" << out.toStdString();
    // The list joins the chosen columns with a space, while the imported-columns file keeps them
    // tab-separated under their titles.
    EXPECT_EQ(event.readFile(event_files::participantList()),
              codec::cp("郑伟 销售部,华东\r\n李雷 财务部\r\n"));
    EXPECT_EQ(event.readFile(event_files::importedColumns()),
              codec::cp("姓名\t部门\r\n郑伟\t销售部,华东\r\n李雷\t财务部\r\n"));
}

// A title merged across the table above the column titles, and a row hidden by a filter.
TEST(ImportCommandTest, TheTitlesRowIsFoundOrGivenAndHiddenRowsCanBeSkipped) {
    TempEventFolder event;
    event.writeList({"旧名单"});
    // Row 1 holds the merged title, row 2 the column titles, rows 3 and 4 the staff, with row 4
    // hidden by the filter.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>2026年度员工名单</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>工号</t></is></c>"
        "<c r=\"B2\" t=\"inlineStr\"><is><t>姓名</t></is></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>1001</v></c>"
        "<c r=\"B3\" t=\"inlineStr\"><is><t>郑伟</t></is></c></row>"
        "<row r=\"4\" hidden=\"1\"><c r=\"A4\"><v>1002</v></c>"
        "<c r=\"B4\" t=\"inlineStr\"><is><t>李雷</t></is></c></row>";
    const QByteArray after = "<autoFilter ref=\"A2:B4\"/><mergeCells count=\"1\">"
                             "<mergeCell ref=\"A1:B1\"/></mergeCells>";
    ASSERT_TRUE(zip_parts::writeWorkbook(
        event.path("/staff.xlsx"), {{QStringLiteral("名单"), zip_parts::sheetXml(rows, after)}}));
    struct Case {
        QStringList options;
        const char* list;
        const char* reportPart;
    };
    // With --columns 2,1 each entry is the name, then the number. --header finds row 2 as titles
    // and skips row 1; --header-row 3 takes 郑伟's row as titles, leaving only 李雷; with no titles
    // row every row is kept and the merge repeats the title in both chosen columns.
    const Case cases[] = {
        {{"--header"},
         "郑伟 1001\r\n李雷 1002\r\n",
         "标题行之上跳过的行：第 1 行（“2026年度员工名单”）"},
        {{"--header", "--skip-hidden"}, "郑伟 1001\r\n", "其中 1 行被筛选隐藏），已跳过"},
        {{"--header-row", "3"}, "李雷 1002\r\n", "标题行：第 3 行"},
        {{},
         "2026年度员工名单 2026年度员工名单\r\n姓名 工号\r\n郑伟 1001\r\n李雷 1002\r\n",
         "标题行：无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const command_line::Answer answer = importWith(
            QStringList{event.path("/staff.xlsx"), event.dir(), "--columns", "2,1"} + c.options);
        ASSERT_EQ(answer.exitCode, 0) << answer.standardError.toStdString();
        EXPECT_EQ(codec::toUnicode(event.readFile(event_files::participantList())),
                  QString::fromUtf8(c.list));
        EXPECT_TRUE(answer.standardOutput.contains(QString::fromUtf8(c.reportPart)))
            << answer.standardOutput.toStdString();
    }
}

TEST(ImportCommandTest, TheHelpNamesTheImport) {
    const QString help = command_line::helpText();
    EXPECT_TRUE(help.contains(QStringLiteral("sortilo import FILE EVENT-FOLDER [--columns 2,3]")));
    EXPECT_TRUE(help.contains(QStringLiteral("\"导入参与名单…\"")));
    // --help is an answer, not a refusal: exit code 0 and the usage on standard output.
    const command_line::Answer answer = importWith({"--help"});
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_TRUE(answer.standardOutput.startsWith(QStringLiteral("Usage: sortilo import")));
}

// The target folder holds no files, so the import also writes a new configuration, which must
// start with the [zbt] section and hold the 特等奖 keys.
TEST(ImportCommandTest, AFolderWithoutAnEventBecomesAWholeNewEvent) {
    TempEventFolder event;
    TempEventFolder source;
    source.writeFile(QStringLiteral("/staff.csv"), staffCsv());
    const command_line::Answer answer =
        importWith({source.path("/staff.csv"), event.dir(), "--columns", "2", "--header"});
    EXPECT_EQ(answer.exitCode, 0) << answer.standardError.toStdString();
    EXPECT_EQ(event.readFile(event_files::participantList()), codec::cp("郑伟\r\n李雷\r\n"));
    const QByteArray settings = event.readFile(event_files::configuration());
    EXPECT_TRUE(settings.startsWith(codec::cp("[zbt]\r\n特等奖人数="))) << settings.toStdString();
    EXPECT_TRUE(settings.contains(codec::cp("\r\n特等奖=特等奖\r\n")));
    EXPECT_TRUE(answer.standardOutput.contains(QStringLiteral("新建活动：")));
}

TEST(ImportCommandTest, ASpreadsheetsRepeatedRowsAreDroppedUnlessKeptAndATextListKeepsThem) {
    struct Case {
        const char* file;
        QByteArray bytes;
        QStringList options;
        QByteArray list;
    };
    const QByteArray csv = codec::cp("姓名\r\n郑伟\r\n李雷\r\n郑伟\r\n");
    const QByteArray txt = codec::cp("郑伟\r\n李雷\r\n郑伟\r\n");
    // A .csv drops the repeated 郑伟 unless --keep-repeats is given; a .txt keeps it unless --unique
    // is given. Each case gets its own event folder so the lists never mix.
    for (const Case& c :
         {Case{"/a.csv", csv, {"--header"}, codec::cp("郑伟\r\n李雷\r\n")},
          Case{
              "/a.csv", csv, {"--header", "--keep-repeats"}, codec::cp("郑伟\r\n李雷\r\n郑伟\r\n")},
          Case{"/a.txt", txt, {}, codec::cp("郑伟\r\n李雷\r\n郑伟\r\n")},
          Case{"/a.txt", txt, {"--unique"}, codec::cp("郑伟\r\n李雷\r\n")}}) {
        TempEventFolder event;
        event.writeList({"旧名单"});
        event.writeFile(QString::fromUtf8(c.file), c.bytes);
        const command_line::Answer answer =
            importWith(QStringList{event.path(QString::fromUtf8(c.file)), event.dir()} + c.options);
        EXPECT_EQ(answer.exitCode, 0) << answer.standardError.toStdString();
        EXPECT_EQ(event.readFile(event_files::participantList()), c.list)
            << c.file << " " << c.options.join(' ').toStdString();
    }
}
