/*
 * Checks results_export on a fixed log of three winners and two forfeits, one of which names no
 * winner. The tests cover how each of the three formats lays out and encodes the rows, and that a
 * failed write names the file and leaves the folder as it was. They also check that an existing
 * file is replaced, that the format follows from the name's suffix, that the import record is
 * found in the event folder, and how displayWidth counts characters. The fixture's write() wraps
 * the call so a failure reports its error text.
 */
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "results/results_export_file.h"
#include "spreadsheet/text_width.h"
#include "support/read_only_folder.h"
#include "support/spreadsheet_readback.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using results_export::Format;

// Two draws and two forfeits: one names a winner, one names nobody who won.
QByteArray drawsWithForfeits() {
    // The second entry holds a comma and quotes to exercise CSV quoting; the first forfeit names a
    // word of the first winner's entry, the second names nobody who won.
    return codec::cp("张三 13800138000  ------  一等奖\r\n"
                     "李四, \"小李\" 13900139000  ------  一等奖\r\n"
                     "王五 0755-1234  ------  二等奖\r\n"
                     "（13800138000---放弃领奖）\r\n"
                     "（不在名单里---放弃领奖）\r\n");
}

// Two columns whose values match the three log entries word by word.
imported_columns::Table importRecord() {
    imported_columns::Table record;
    record.header = {codec::cp("姓名"), codec::cp("手机")};
    record.rows = {{codec::cp("张三"), "13800138000"},
                   {codec::cp("李四, \"小李\""), "13900139000"},
                   {codec::cp("王五"), "0755-1234"}};
    return record;
}

class ResultsExportFileTest : public ::testing::Test {
  protected:
    bool write(const imported_columns::Table* columns, Format format, const QString& path) {
        QString error;
        const bool ok = results_export::write(drawsWithForfeits(), columns, format, path, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }
    QStringList filesInFolder() const { return QDir(temp.dir()).entryList(QDir::Files); }

    TempEventFolder temp;
};

} // namespace

TEST_F(ResultsExportFileTest, CsvIsUtf8WithAByteOrderMarkAndReadsBackField) {
    const imported_columns::Table record = importRecord();
    ASSERT_TRUE(write(&record, Format::Csv, temp.path("/结果.csv")));
    const QByteArray bytes = temp.readFile("/结果.csv");
    // EF BB BF is the UTF-8 byte order mark; mid(3) hands the rest to the parser.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto records = readback::parseCsv(bytes.mid(3));
    ASSERT_TRUE(records.has_value()) << bytes.toStdString();
    // The forfeit that matches no winner becomes its own row with an empty number and a longer
    // status; the field with comma and quotes comes back whole.
    const QList<QStringList> expected = {
        {"奖项", "序号", "姓名", "手机", "状态"},
        {"一等奖", "1", "张三", "13800138000", "放弃领奖"},
        {"一等奖", "2", "李四, \"小李\"", "13900139000", ""},
        {"二等奖", "1", "王五", "0755-1234", ""},
        {"二等奖", "", "不在名单里", "", "放弃领奖（未找到此中奖人）"},
    };
    EXPECT_EQ(*records, expected);
}

TEST_F(ResultsExportFileTest, CsvWithoutTheImportRecordHasTheEntryInOneColumn) {
    // Without the record the entry stays whole in one column, so the header has four titles
    // instead of five.
    ASSERT_TRUE(write(nullptr, Format::Csv, temp.path("/结果.csv")));
    const auto records = readback::parseCsv(temp.readFile("/结果.csv").mid(3));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 5);
    EXPECT_EQ(records->at(0), (QStringList{"奖项", "序号", "中奖人", "状态"}));
    EXPECT_EQ(records->at(2), (QStringList{"一等奖", "2", "李四, \"小李\" 13900139000", ""}));
    // The first winner's status carries the forfeit that named a word of its entry.
    EXPECT_EQ(records->at(1).at(3), QStringLiteral("放弃领奖"));
}

TEST_F(ResultsExportFileTest, XlsxReadsBackWithTextEntriesAFrozenHeaderAndFittingWidths) {
    const imported_columns::Table record = importRecord();
    ASSERT_TRUE(write(&record, Format::Xlsx, temp.path("/结果.xlsx")));
    QString error;
    const auto sheet = readback::readXlsx(temp.path("/结果.xlsx"), &error);
    ASSERT_TRUE(sheet.has_value()) << error.toStdString();
    EXPECT_EQ(sheet->title, QStringLiteral("抽奖结果"));
    // Freezing at A2 keeps the header row in view.
    EXPECT_EQ(sheet->frozenAt, QStringLiteral("A2"));
    ASSERT_EQ(sheet->rows.size(), 5);
    const QStringList header = {"奖项", "序号", "姓名", "手机", "状态"};
    for (qsizetype c = 0; c < header.size(); ++c)
        EXPECT_EQ(sheet->rows[0][c].value, header[c]);
    // The telephone number is text, as typed; the winner's number is a number.
    const readback::XlsxCell phone = sheet->rows[1][3];
    EXPECT_EQ(phone.type, QStringLiteral("s"));
    EXPECT_EQ(phone.value, QStringLiteral("13800138000"));
    EXPECT_EQ(phone.numberFormat, QStringLiteral("@"));
    // Row 2 is the second winner of its level, so its number is 2, stored as a numeric cell.
    EXPECT_EQ(sheet->rows[2][1].type, QStringLiteral("n"));
    EXPECT_EQ(sheet->rows[2][1].value, QStringLiteral("2"));
    EXPECT_EQ(sheet->rows[2][2].value, QStringLiteral("李四, \"小李\""));
    EXPECT_EQ(sheet->rows[1][4].value, QStringLiteral("放弃领奖"));
    EXPECT_EQ(sheet->rows[4][2].value, QStringLiteral("不在名单里"));
    EXPECT_EQ(sheet->rows[4][0].value, QStringLiteral("二等奖"));
    EXPECT_EQ(sheet->rows[4][4].value, QStringLiteral("放弃领奖（未找到此中奖人）"));
    // The winner's number stands on the same side as the entry beside it, so a printed row
    // never runs them together ("1 000105").
    for (int row = 1; row < 4; ++row) {
        // Rows 1 to 3 are the winners; the unmatched forfeit row has no number and is left out.
        EXPECT_EQ(sheet->rows[row][1].horizontal, QStringLiteral("left")) << row;
        EXPECT_TRUE(sheet->rows[row][2].horizontal == u"left" ||
                    sheet->rows[row][2].horizontal == u"general")
            << row;
    }
    // Widths fit the widest text, Chinese characters counting double: "李四, "小李"" is 12
    // columns wide, "13800138000" 11.
    EXPECT_GE(sheet->widths.value("C"), 12.0);
    EXPECT_GE(sheet->widths.value("D"), 11.0);
    // The upper bound keeps the telephone column from growing far past its 11 characters.
    EXPECT_LT(sheet->widths.value("D"), 16.0);
}

TEST_F(ResultsExportFileTest, TextIsTheResultsLogAsItIs) {
    // Passing no record here, the copy must equal the log byte for byte.
    ASSERT_TRUE(write(nullptr, Format::Text, temp.path("/副本.txt")));
    EXPECT_EQ(temp.readFile("/副本.txt"), drawsWithForfeits());
}

// Each format is tried on a new name and on an existing file; every write must fail, name the
// target with native separators, and leave only the old file with its content untouched.
TEST_F(ResultsExportFileTest, AReadOnlyFolderFailsWithTheFileNamedAndNothingLeft) {
    temp.writeFile("/旧.xlsx", "old workbook");
    for (const Format format : {Format::Xlsx, Format::Csv, Format::Text}) {
        const QString name = QStringLiteral("/结果.") + results_export::suffixOf(format);
        SCOPED_TRACE(name.toStdString());
        for (const QString& target : {temp.path(name), temp.path("/旧.xlsx")}) {
            QString error;
            {
                ReadOnlyFolder guard(temp.dir());
                if (!guard.active())
                    GTEST_SKIP() << "the file system cannot make the folder read-only";
                EXPECT_FALSE(
                    results_export::write(drawsWithForfeits(), nullptr, format, target, &error));
            }
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << error.toStdString();
            EXPECT_EQ(filesInFolder(), QStringList{"旧.xlsx"});
            EXPECT_EQ(temp.readFile("/旧.xlsx"), "old workbook");
        }
    }
}

TEST_F(ResultsExportFileTest, AnExistingFileIsReplacedWhole) {
    // A 100000-byte old file, larger than the new workbook, shows that no old bytes survive: the
    // result must read back as a workbook, and no other file is left beside it.
    temp.writeFile("/结果.xlsx", QByteArray(100000, 'x'));
    ASSERT_TRUE(write(nullptr, Format::Xlsx, temp.path("/结果.xlsx")));
    EXPECT_TRUE(readback::readXlsx(temp.path("/结果.xlsx"), nullptr).has_value());
    EXPECT_EQ(filesInFolder(), QStringList{"结果.xlsx"});
}

TEST(ResultsExportFormat, TheFormatIsTheNamesSuffix) {
    // Only the final suffix counts and case is ignored: x.csv.bak ends in none of the three, a
    // bare xlsx has no dot, and an empty path gives no format.
    const std::pair<const char*, std::optional<Format>> cases[] = {
        {"/a/结果.xlsx", Format::Xlsx}, {"结果.XLSX", Format::Xlsx}, {"x.csv", Format::Csv},
        {"x.txt", Format::Text},        {"x.xls", std::nullopt},     {"xlsx", std::nullopt},
        {"x.csv.bak", std::nullopt},    {"", std::nullopt},
    };
    for (const auto& [path, format] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(results_export::formatOf(QString::fromUtf8(path)), format);
    }
}

TEST(ResultsExportFormat, TheImportRecordIsReadFromTheEventFolder) {
    TempEventFolder temp;
    // A folder without the record gives nullopt, not an empty table.
    EXPECT_FALSE(results_export::importedColumnsOf(temp.folder()).has_value());
    temp.writeFile(event_files::importedColumns(), imported_columns::encode(importRecord()));
    const auto record = results_export::importedColumnsOf(temp.folder());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->rows.size(), 3);
}

TEST(TextWidth, ChineseAndFullWidthCharactersCountDouble) {
    // Hangul, kana and full-width forms count 2 per character; the character outside the BMP
    // counts 2 once, though it takes two UTF-16 units; accented Latin letters count 1.
    const std::pair<const char*, int> cases[] = {
        {"", 0},     {"abc 1", 5}, {"张三", 4}, {"（张三）", 8},
        {"ＡＢ", 4}, {"한국", 4},  {"かな", 4}, {"𠀀", 2}, // outside the BMP
        {"é-ü", 3},
    };
    for (const auto& [text, width] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(displayWidth(QString::fromUtf8(text)), width);
    }
}
