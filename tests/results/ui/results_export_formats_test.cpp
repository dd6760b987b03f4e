/*
 * Exports the results in each format the save dialog allows and reads the files back. SetUp writes
 * a three-person list of name plus telephone number and an imported-columns table of the same
 * people, so exported rows can show the name and the number apart. Level 2 takes both of its two
 * places in one draw. drawAndForfeit and exportTo queue the fake dialogs' answers in the order the
 * commands ask for them.
 */
#include "participants/imported_columns.h"
#include "support/gui/commands_fixture.h"
#include "support/read_only_folder.h"
#include "support/spreadsheet_readback.h"

#include <QDir>

namespace {

// An imported list: name and telephone number joined with one space.
const QList<QPair<QString, QString>> kPeople = {
    {"张三", "13800138000"}, {"李四", "13900139000"}, {"王五", "13700137000"}};

} // namespace

class ResultsExportFormatsTest : public CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        imported_columns::Table record;
        record.header = {codec::cp("姓名"), codec::cp("手机")};
        QStringList entries;
        for (const auto& [name, phone] : kPeople) {
            // Names are stored in the code page, and the digits as plain Latin-1.
            record.rows.append({codec::fromUnicode(name), phone.toLatin1()});
            entries << name + QLatin1Char(' ') + phone;
        }
        f.folder.writeList(entries);
        f.folder.writeFile(event_files::importedColumns(), imported_columns::encode(record));
        engine().loadPool(f.folder.path(event_files::participantList()));
        // Quota 2 with two per draw: one draw fills the level.
        defineLevel(2, "一等奖", "2", "2");
    }

    // Draws both winners of the level and has the first forfeit, named by the telephone number
    // typed in the forfeit box. Returns the first winner.
    QString drawAndForfeit() {
        selectLevel("一等奖");
        const PickOutcome outcome = drawLevel("一等奖");
        EXPECT_EQ(outcome.winners.size(), 2);
        const QString first = codec::toUnicode(outcome.winners.value(0).entry);
        // The part after the first space, the telephone number, is typed as the forfeit answer.
        dialogs().inputAnswers.push_back(first.section(QLatin1Char(' '), 1));
        trigger(&PopupMenu::forfeit);
        return first;
    }

    // Exports through the save dialog and opens the written file when offered.
    void exportTo(const std::optional<QString>& path) {
        dialogs().saveFileAnswers.push_back(path);
        // Yes answers the offer to open the file that follows a successful export.
        dialogs().messageAnswers.push_back(msgbox::Answer::Yes);
        ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::exportResults));
        // A cancelled or failed export offers nothing to open.
        const bool offered = !dialogs().messages.isEmpty() &&
                             dialogs().messages.last().style == msgbox::kOpenDefaultClose;
        // With no offer, the unused Yes is taken back so it cannot answer a later dialog; with
        // one, its record is dropped so tests see only other messages.
        if (!offered)
            dialogs().messageAnswers.pop_back();
        else
            dialogs().messages.removeLast();
    }

    QStringList outFiles() const { return QDir(out.dir()).entryList(QDir::Files); }

    TempEventFolder out;
};

TEST_F(ResultsExportFormatsTest, EachFormatChosenInTheSaveDialogIsWrittenAndOpened) {
    const QString first = drawAndForfeit();
    const QString firstName = first.section(QLatin1Char(' '), 0, 0);
    for (const char* name : {"/年会.xlsx", "/年会.csv", "/年会.txt"}) {
        SCOPED_TRACE(name);
        const QString path = out.path(QString::fromUtf8(name));
        ASSERT_NO_FATAL_FAILURE(exportTo(path));
        // The last path handed to the shell must be this file, opened through the Yes answer.
        EXPECT_EQ(f.fakes.shell.opened.value(f.fakes.shell.opened.size() - 1), path);
    }
    EXPECT_TRUE(dialogs().messages.isEmpty());

    QString error;
    const auto sheet = readback::readXlsx(out.path("/年会.xlsx"), &error);
    ASSERT_TRUE(sheet.has_value()) << error.toStdString();
    ASSERT_EQ(sheet->rows.size(), 3); // header, two winners
    EXPECT_EQ(sheet->rows[0][2].value, QStringLiteral("姓名"));
    EXPECT_EQ(sheet->rows[1][2].value, firstName);
    EXPECT_EQ(sheet->rows[1][3].type, QStringLiteral("s")); // the number stays text
    // Column 4 holds the forfeit mark for the first winner and is empty for the second.
    EXPECT_EQ(sheet->rows[1][4].value, QStringLiteral("放弃领奖"));
    EXPECT_EQ(sheet->rows[2][4].value, QString());

    const auto csv = readback::parseCsv(out.readFile("/年会.csv").mid(3));
    ASSERT_TRUE(csv.has_value());
    ASSERT_EQ(csv->size(), 3);
    // A row holds the level, the winner number, the name, the telephone number and the forfeit
    // mark.
    EXPECT_EQ(csv->at(1),
              (QStringList{"一等奖", "1", firstName, first.section(' ', 1), "放弃领奖"}));

    // The .txt export is the results buffer byte for byte.
    EXPECT_EQ(out.readFile("/年会.txt"), engine().results().buffer());
}

TEST_F(ResultsExportFormatsTest, TheDialogOpensWhereAndAsTheLastExportWent) {
    drawAndForfeit();
    ASSERT_NO_FATAL_FAILURE(exportTo(out.path("/给人事部.csv")));
    ASSERT_NO_FATAL_FAILURE(exportTo(std::nullopt)); // cancelled: nothing happens
    const QVector<SaveFileRequest>& requests = dialogs().saveFileRequests;
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].caption, QStringLiteral("导出抽奖结果"));
    // The first dialog starts at the event folder's results file with filter 0; after a .csv
    // export into out, the next starts there with that file name and filter 2.
    EXPECT_EQ(requests[0].initialPath, f.folder.path("/抽奖结果.txt"));
    EXPECT_EQ(requests[0].filterIndex, 0);
    for (const char* pattern : {"|*.txt|", "|*.xlsx|", "|*.csv"})
        EXPECT_TRUE(requests[0].filter.contains(QString::fromUtf8(pattern)));
    EXPECT_EQ(requests[1].initialPath, out.path("/抽奖结果.csv"));
    EXPECT_EQ(requests[1].filterIndex, 2);
    // The folder is remembered after a successful export; the failed export below leaves it
    // missing.
    EXPECT_EQ(stored(keys::kExportFolder), out.dir());
    // The cancelled export opened nothing, so one file was opened in all.
    EXPECT_EQ(f.fakes.shell.opened.size(), 1);
    EXPECT_TRUE(dialogs().messages.isEmpty());
}

TEST_F(ResultsExportFormatsTest, AFailedWorkbookIsReportedWithTheFileAndNothingIsLeft) {
    drawAndForfeit();
    const QString path = out.path("/年会.xlsx");
    {
        ReadOnlyFolder guard(out.dir());
        if (!guard.active())
            GTEST_SKIP() << "the file system cannot make the folder read-only";
        ASSERT_NO_FATAL_FAILURE(exportTo(path));
    }
    ASSERT_EQ(dialogs().messages.size(), 1);
    const QString message = dialogs().messages[0].text;
    EXPECT_TRUE(message.startsWith(QStringLiteral("抽奖结果未能导出！")));
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    // A failed workbook leaves no partial file behind in the folder.
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_TRUE(f.fakes.shell.opened.isEmpty());
    EXPECT_EQ(stored(keys::kExportFolder), QStringLiteral("<missing>")); // not remembered
}

TEST_F(ResultsExportFormatsTest, ANameOfAnotherFormatIsRefusedWithTheReason) {
    // An .xls name is refused before anything is written, and the message lists the allowed
    // extensions.
    ASSERT_NO_FATAL_FAILURE(exportTo(out.path("/年会.xls")));
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_TRUE(dialogs().messages[0].text.contains(QStringLiteral(".txt、.xlsx 或 .csv")));
    EXPECT_TRUE(outFiles().isEmpty());
}
