/*
 * Tests list_import::build, which turns a table of cells and a Choice into the bytes of the
 * participant list, the columns record and the counts for the report. It also tests columnTitles,
 * previewEntries and the report text of list_import_report. A Choice gives the columns in entry
 * order, whether the first row holds titles, and whether only the first of repeated entries is
 * kept. Row numbers in the results count sheet rows from 1, with the title row included.
 */
#include "participants/imported_columns.h"
#include "participants/list_import.h"
#include "participants/list_import_report.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

using list_import::Choice;

namespace {

// Each string list becomes one row of cells, and an empty list gives a row with no cells.
CellTable tableOf(const QList<QStringList>& rows) {
    CellTable table;
    for (const QStringList& row : rows) {
        table.beginRow();
        for (const QString& cell : row)
            table.addCell(cell);
    }
    return table;
}

// A title row and seven rows: a name with blanks around it, a row with no cells, a row of empty
// cells, a line break inside a name, and 郑伟 three times, on sheet rows 2, 6 and 8.
const QList<QStringList> kSheet{
    {"部门", "姓名", "电话"},
    {"销售部", " 郑伟 ", "13800000001"},
    {},
    {"", "", ""},
    {"财务部", "李雷", "13800000002"},
    {"销售部", "郑伟", "13800000001"},
    {"研发部", "王\n五", "13800000003"},
    {"销售部", "郑伟", "13800000001"},
};

} // namespace

TEST(ListImportTest, ChosenColumnsAreJoinedInOrderAndBlankRowsSkipped) {
    const CellTable table = tableOf(kSheet);
    const Choice choice{{2, 1}, true, false};
    // Columns 2 then 1, with the title row, keeping repeats.
    const list_import::Outcome out = list_import::build(table, choice);

    EXPECT_EQ(out.columnTitles, (QStringList{"电话", "姓名"}));
    // Seven rows follow the titles; the row with no cells and the row of empty cells are the two
    // skipped, which leaves five entries.
    EXPECT_EQ(out.rowsRead, 7);
    EXPECT_EQ(out.emptyRows, 2);
    EXPECT_EQ(out.entries, 5);
    // The blanks around the first 郑伟 are trimmed, and the line break in 王\n五 becomes one space.
    EXPECT_EQ(codec::toUnicode(out.listBytes),
              QStringLiteral("13800000001 郑伟\r\n13800000002 李雷\r\n13800000001 郑伟\r\n"
                             "13800000003 王 五\r\n13800000001 郑伟\r\n"));
    // The record holds the same entries, split into the chosen columns.
    const auto record = imported_columns::decode(out.columnsRecord);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->header, (QList<QByteArray>{codec::cp("电话"), codec::cp("姓名")}));
    ASSERT_EQ(record->rows.size(), 5);
    const imported_columns::Lookup lookup(*record);
    // The record holds each value already cleaned, so the entry looks up to 王 五 rather than to the
    // value with its line break.
    const auto* columns = lookup.columnsOf(codec::cp("13800000003 王 五"));
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(*columns, (QList<QByteArray>{"13800000003", codec::cp("王 五")}));
}

TEST(ListImportTest, DuplicatesAreListedAndKeptUnlessOnlyTheFirstIsWanted) {
    const CellTable table = tableOf(kSheet);
    for (const bool keepFirstOnly : {false, true}) {
        SCOPED_TRACE(keepFirstOnly);
        const list_import::Outcome out =
            list_import::build(table, Choice{{1}, true, keepFirstOnly});
        // The repeat counts are the same either way. Three 郑伟 make one group and two entries
        // beyond the first, and the trimmed 郑伟 on row 2 counts as the same entry.
        EXPECT_EQ(out.duplicateEntries, 2);
        EXPECT_EQ(out.duplicateGroups, 1);
        ASSERT_EQ(out.duplicates.size(), 1);
        EXPECT_EQ(out.duplicates[0].entry, QStringLiteral("郑伟"));
        EXPECT_EQ(out.duplicates[0].count, 3);
        EXPECT_EQ(out.duplicates[0].rows, (QList<int>{2, 6, 8}));
        // Keeping the first only drops the two repeats, so 5 − 2 = 3, and the list lines and
        // record rows follow the same count.
        EXPECT_EQ(out.entries, keepFirstOnly ? 3 : 5);
        EXPECT_EQ(out.listBytes.count("\r\n"), out.entries);
        EXPECT_EQ(imported_columns::decode(out.columnsRecord)->rows.size(), out.entries);
    }
}

TEST(ListImportTest, WithoutAHeaderEveryRowIsAnEntryAndColumnsAreNumbered) {
    const CellTable table = tableOf(kSheet);
    const Choice choice{{}, false, false}; // no columns chosen: the first
    // Without a title row, each title is 列 followed by the column's index plus one, in the order
    // chosen, so {2, 0} gives 列3, 列1.
    EXPECT_EQ(list_import::columnTitles(table, choice), QStringList{"列1"});
    EXPECT_EQ(list_import::columnTitles(table, Choice{{2, 0}, false, false}),
              (QStringList{"列3", "列1"}));
    const list_import::Outcome out = list_import::build(table, choice);
    // With no title row, all eight rows are read and only the two blank ones are skipped, so the
    // title cell 部门 becomes the first entry.
    EXPECT_EQ(out.rowsRead, 8);
    EXPECT_EQ(out.entries, 6);
    EXPECT_TRUE(out.listBytes.startsWith(codec::cp("部门\r\n销售部\r\n")));
    // The preview stops after the number of entries asked for, here two.
    EXPECT_EQ(list_import::previewEntries(table, Choice{{1, 2}, true, false}, 2),
              (QStringList{"郑伟 13800000001", "李雷 13800000002"}));
}

TEST(ListImportTest, CharactersTheCodePageCannotHoldAreAllReportedWithTheirRow) {
    // Four-byte GB18030 codes (𠮷, 㐀, •) and two-byte codes GBK lacks: 䶮 is FE 9F, € A2 E3,
    // the vertical comma A6 D9, ḿ A8 BC. 鿍 and the rest of the list GBK holds.
    const CellTable table = tableOf({{"名字"},
                                     {"吉𠮷"},
                                     {"㐀先生"},
                                     {"李•雷"},
                                     {"𠮷"},
                                     {"€"},
                                     {"刘䶮"},
                                     {"︐ḿ"},
                                     {"郑伟 ·（）—"}});
    const list_import::Outcome out = list_import::build(table, Choice{{0}, true, false});
    // Each character is named once, at the first row it appears on. 𠮷 is on rows 2 and 5 but is
    // reported only for row 2, while row 8 gives two characters in their order within the entry.
    const QList<std::pair<QString, int>> expected{{"𠮷", 2}, {"㐀", 3}, {"•", 4}, {"€", 6},
                                                  {"䶮", 7}, {"︐", 8}, {"ḿ", 8}};
    QList<std::pair<QString, int>> reported;
    for (const list_import::OddCharacter& odd : out.oddCharacters)
        reported.append({odd.character, odd.row});
    EXPECT_EQ(reported, expected);
    // Written all the same, as GB18030, and read back exactly.
    EXPECT_EQ(
        codec::toUnicode(out.listBytes),
        QStringLiteral("吉𠮷\r\n㐀先生\r\n李•雷\r\n𠮷\r\n€\r\n刘䶮\r\n︐ḿ\r\n郑伟 ·（）—\r\n"));
    EXPECT_EQ(codec::fromUnicode(QStringLiteral("䶮")), QByteArray("\xFE\x9F"));
}

TEST(ListImportTest, EntriesAreTrimmedTheirBlanksCollapsedAndInvisibleCharactersRemoved) {
    struct Case {
        const char* what;
        QStringList cells; // the chosen cells of one row
        const char* entry;
    };
    // Empty cells leave no separator behind, and runs of any blank collapse to one space.
    // Zero-width, direction, soft hyphen and byte-order marks vanish without leaving a space.
    const Case cases[] = {
        {"trailing empty columns", {"王五  ", "", ""}, "王五"},
        {"an empty column between", {"王五", "", "13800000001"}, "王五 13800000001"},
        {"leading empty column", {"", "王五", "销售部"}, "王五 销售部"},
        {"a CR LF inside a quoted cell", {"王\r\n五", "1"}, "王 五 1"},
        {"runs of blanks, tabs, no-break and ideographic spaces",
         {"José  \t García", "A\u00A0\u00A0B\u3000C"},
         "José García A B C"},
        {"a zero-width space pasted from a chat", {"郑\u200B伟", "\uFEFF138"}, "郑伟 138"},
        {"direction marks and a soft hyphen", {"\u200EAnna\u00ADLena\u202C"}, "AnnaLena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One row with no title row, with every cell chosen in order.
        const CellTable table = tableOf({c.cells});
        QList<int> columns;
        for (int i = 0; i < c.cells.size(); ++i)
            columns.append(i);
        const list_import::Outcome out = list_import::build(table, Choice{columns, false, false});
        EXPECT_EQ(codec::toUnicode(out.listBytes), QString::fromUtf8(c.entry) + "\r\n");
        EXPECT_EQ(list_import::previewEntries(table, Choice{columns, false, false}, 1),
                  QStringList{QString::fromUtf8(c.entry)});
        // The record still splits the entry into its columns, and finds it.
        const auto record = imported_columns::decode(out.columnsRecord);
        ASSERT_TRUE(record.has_value());
        // chopped(2) drops the closing CR LF and leaves the entry as written; the record must find
        // it even when blank columns were left out of the entry.
        EXPECT_NE(imported_columns::Lookup(*record).columnsOf(out.listBytes.chopped(2)), nullptr);
    }
}

TEST(ListImportTest, RemovedInvisibleCharactersAreNamedInTheReport) {
    const CellTable table = tableOf({{"姓名"}, {"郑伟"}, {"李\u200B雷"}, {"王\u200D五\u200B"}});
    const Choice choice{{0}, true, false};
    const list_import::Outcome out = list_import::build(table, choice);
    // Row 4 removes U+200D and U+200B, but U+200B was already named for row 3, so two characters
    // are listed, each with its first row.
    ASSERT_EQ(out.removedCharacters.size(), 2);
    EXPECT_EQ(out.removedCharacters[0].character, QStringLiteral("\u200B"));
    EXPECT_EQ(out.removedCharacters[0].row, 3);
    EXPECT_EQ(out.removedCharacters[1].row, 4);
    const QString report = list_import_report::text("名单.csv", "CSV", choice, out);
    EXPECT_TRUE(report.contains(QStringLiteral("已删除的不可见字符：U+200B 零宽空格（第 3 行）、"
                                               "U+200D 零宽连字（第 4 行）")))
        << report.toStdString();
    // The report names removed characters by code point and name, and never holds the invisible
    // character itself.
    EXPECT_FALSE(report.contains(QChar(0x200B)));
}

TEST(ListImportTest, TheReportSaysWhatWasReadWrittenSkippedAndRepeated) {
    const CellTable table = tableOf(kSheet);
    // Columns 1 and 2 with the title row, keeping only the first of each repeat, so 郑伟 13800000001
    // is written once out of three times.
    const Choice choice{{1, 2}, true, true};
    const QString report = list_import_report::text(
        QStringLiteral("名单.xlsx"), QStringLiteral("Excel 工作簿（工作表“Sheet1”）"), choice,
        list_import::build(table, choice));
    // The report carries the file name and sheet description as passed in, and the repeated entry
    // with its count and sheet rows.
    for (const char* part : {"文件：名单.xlsx", "工作表“Sheet1”", "使用的列：姓名 + 电话",
                             "读取行数：7", "写入条目：3", "跳过空行：2",
                             "多出 2 条（只保留第一条）", "郑伟 13800000001 ×3（第 2、6、8 行）"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n"
                                                              << report.toStdString();
}
