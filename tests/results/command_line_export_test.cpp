/*
 * Runs the built program as a separate process with its export command and no display, then checks
 * the files it writes, its exit codes and its messages. runSortilo() strips the display variables
 * and names a window-system platform that then cannot connect, so any attempt to open a window
 * ends the run with an error. The fixture writes a small results log into a temporary event
 * folder, tests add an import record where they need one, and the outputs are read back through
 * the spreadsheet and CSV readers.
 */
#include "participants/imported_columns.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "support/read_only_folder.h"
#include "support/spreadsheet_readback.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    // -1 is no real exit code, so a run whose fields were never filled cannot pass an exit check.
    int exitCode = -1;
    QString output;
    QString errors;
};

// The built program, as a script over SSH starts it: no display at all. Any window-system
// access would end it with an error, since the platform named here cannot connect.
ProgramRun runSortilo(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo"));
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both display variables go, so neither X11 nor Wayland can be reached; xcb is named outright
    // so Qt tries that platform instead of choosing one that needs no display.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start();
    // A hung run fails here after thirty seconds.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class ExportCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three winners and one forfeit that names the second of them, which the summary line
        // counts as winners: 3, forfeits: 1.
        event.writeFile(event_files::results(), codec::cp("张三 13800138000  ------  一等奖\r\n"
                                                          "李四 13900139000  ------  二等奖\r\n"
                                                          "赵六 13700137000  ------  二等奖\r\n"
                                                          "（李四---放弃领奖）\r\n"));
    }
    // The record splits each entry into a name and a telephone column, so the spreadsheet gets a
    // column per field instead of one entry column.
    void writeImportRecord() {
        imported_columns::Table record;
        record.header = {codec::cp("姓名"), codec::cp("电话")};
        record.rows = {{codec::cp("张三"), "13800138000"},
                       {codec::cp("李四"), "13900139000"},
                       {codec::cp("赵六"), "13700137000"}};
        event.writeFile(event_files::importedColumns(), imported_columns::encode(record));
    }

    TempEventFolder event;
    TempEventFolder out;
};

} // namespace

TEST_F(ExportCommandTest, WritesEachFormatWithoutADisplay) {
    writeImportRecord();
    // Each format is chosen by the suffix of the output name; all three runs write into one output
    // folder.
    for (const char* name : {"/结果.xlsx", "/结果.csv", "/结果.txt"}) {
        SCOPED_TRACE(name);
        const QString output = out.path(QString::fromUtf8(name));
        const ProgramRun run = runSortilo({QStringLiteral("export"), event.dir(), output});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.output, QStringLiteral("wrote %1 (winners: 3, forfeits: 1)\n").arg(output));
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }
    QString error;
    const auto sheet = readback::readXlsx(out.path("/结果.xlsx"), &error);
    ASSERT_TRUE(sheet.has_value()) << error.toStdString();
    // Header plus three winners make four rows; the forfeit marks the second winner's row instead
    // of adding one of its own.
    ASSERT_EQ(sheet->rows.size(), 4);
    EXPECT_EQ(sheet->rows[0][3].value, QStringLiteral("电话"));
    EXPECT_EQ(sheet->rows[2][2].value, QStringLiteral("李四"));
    // The telephone number is stored as a string cell (type s), not as a number.
    EXPECT_EQ(sheet->rows[2][3].type, QStringLiteral("s"));
    EXPECT_EQ(sheet->rows[2][4].value, QStringLiteral("放弃领奖"));
    // mid(3) drops the UTF-8 byte order mark before parsing.
    const auto csv = readback::parseCsv(out.readFile("/结果.csv").mid(3));
    ASSERT_TRUE(csv.has_value());
    EXPECT_EQ(csv->at(3), (QStringList{"二等奖", "2", "赵六", "13700137000", ""}));
    // The text format is the results log byte for byte.
    EXPECT_EQ(out.readFile("/结果.txt"), event.readFile(event_files::results()));
}

// Argument errors exit with 2, refused inputs with 1; every message goes to standard error after
// the command's prefix, and standard output stays empty.
TEST_F(ExportCommandTest, RefusesWithExitCodeOneAndAPlainMessage) {
    TempEventFolder empty;
    const QString output = out.path("/结果.xlsx");
    struct Case {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    const Case cases[] = {
        {{"export", empty.dir(), output}, 1, "the event has no results file"},
        {{"export", event.dir(), out.path("/结果.xls")}, 1, "does not end in .xlsx, .csv or .txt"},
        {{"export", empty.path("/没有"), output}, 1, "is not an existing folder"},
        {{"export", event.dir()}, 2, "Usage: sortilo export EVENT-FOLDER"},
        {{"export"}, 2, "expects an event folder and an output file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runSortilo(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("sortilo export: ")));
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_TRUE(run.output.isEmpty());
    }
    // No run left a file, not even the one whose only fault was the suffix.
    EXPECT_TRUE(QDir(out.dir()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportCommandTest, AFailedWriteNamesTheFileAndLeavesNothing) {
    const QString output = out.path("/结果.xlsx");
    ProgramRun run;
    {
        // The folder is read-only only for the run; the checks after the block find it writable
        // again. A file system that cannot lock the folder skips the test.
        ReadOnlyFolder guard(out.dir());
        if (!guard.active())
            GTEST_SKIP() << "the file system cannot make the folder read-only";
        run = runSortilo({QStringLiteral("export"), event.dir(), output});
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(output)) << run.errors.toStdString();
    // Nothing is left behind, neither the output nor a partial file.
    EXPECT_TRUE(QDir(out.dir()).entryList(QDir::Files).isEmpty());
}
