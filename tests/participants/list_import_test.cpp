#include "participants/imported_columns.h"
#include "participants/list_import.h"
#include "participants/list_import_report.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

using list_import::Choice;

namespace {

CellTable tableOf(const QList<QStringList>& rows) {
    CellTable table;
    for (const QStringList& row : rows) {
        table.beginRow();
        for (const QString& cell : row)
            table.addCell(cell);
    }
    return table;
}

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
    const list_import::Outcome out = list_import::build(table, choice);

    EXPECT_EQ(out.columnTitles, (QStringList{"电话", "姓名"}));
    EXPECT_EQ(out.rowsRead, 7);
    EXPECT_EQ(out.emptyRows, 2);
    EXPECT_EQ(out.entries, 5);
    EXPECT_EQ(codec::toUnicode(out.listBytes),
              QStringLiteral("13800000001 郑伟\r\n13800000002 李雷\r\n13800000001 郑伟\r\n"
                             "13800000003 王 五\r\n13800000001 郑伟\r\n"));
    // The record holds the same entries, split into the chosen columns.
    const auto record = imported_columns::decode(out.columnsRecord);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->header, (QList<QByteArray>{codec::cp("电话"), codec::cp("姓名")}));
    ASSERT_EQ(record->rows.size(), 5);
    const imported_columns::Lookup lookup(*record);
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
        EXPECT_EQ(out.duplicateEntries, 2);
        EXPECT_EQ(out.duplicateGroups, 1);
        ASSERT_EQ(out.duplicates.size(), 1);
        EXPECT_EQ(out.duplicates[0].entry, QStringLiteral("郑伟"));
        EXPECT_EQ(out.duplicates[0].count, 3);
        EXPECT_EQ(out.duplicates[0].rows, (QList<int>{2, 6, 8}));
        EXPECT_EQ(out.entries, keepFirstOnly ? 3 : 5);
        EXPECT_EQ(out.listBytes.count("\r\n"), out.entries);
        EXPECT_EQ(imported_columns::decode(out.columnsRecord)->rows.size(), out.entries);
    }
}

TEST(ListImportTest, WithoutAHeaderEveryRowIsAnEntryAndColumnsAreNumbered) {
    const CellTable table = tableOf(kSheet);
    const Choice choice{{}, false, false}; // no columns chosen: the first
    EXPECT_EQ(list_import::columnTitles(table, choice), QStringList{"列1"});
    EXPECT_EQ(list_import::columnTitles(table, Choice{{2, 0}, false, false}),
              (QStringList{"列3", "列1"}));
    const list_import::Outcome out = list_import::build(table, choice);
    EXPECT_EQ(out.rowsRead, 8);
    EXPECT_EQ(out.entries, 6);
    EXPECT_TRUE(out.listBytes.startsWith(codec::cp("部门\r\n销售部\r\n")));
    EXPECT_EQ(list_import::previewEntries(table, Choice{{1, 2}, true, false}, 2),
              (QStringList{"郑伟 13800000001", "李雷 13800000002"}));
}

TEST(ListImportTest, CharactersTheCodePageCannotHoldAreReportedWithTheirRow) {
    const CellTable table = tableOf({{"名字"}, {"吉𠮷"}, {"㐀先生"}, {"李•雷"}, {"𠮷"}, {"€"}});
    const list_import::Outcome out = list_import::build(table, Choice{{0}, true, false});
    ASSERT_EQ(out.oddCharacters.size(), 3);
    EXPECT_EQ(out.oddCharacters[0].character, QStringLiteral("𠮷"));
    EXPECT_EQ(out.oddCharacters[0].row, 2);
    EXPECT_EQ(out.oddCharacters[1].character, QStringLiteral("㐀"));
    EXPECT_EQ(out.oddCharacters[2].character, QStringLiteral("•"));
    // Written all the same, as GB18030, and read back exactly.
    EXPECT_EQ(codec::toUnicode(out.listBytes),
              QStringLiteral("吉𠮷\r\n㐀先生\r\n李•雷\r\n𠮷\r\n€\r\n"));
}

TEST(ListImportTest, TheReportSaysWhatWasReadWrittenSkippedAndRepeated) {
    const CellTable table = tableOf(kSheet);
    const Choice choice{{1, 2}, true, true};
    const QString report = list_import_report::text(
        QStringLiteral("名单.xlsx"), QStringLiteral("Excel 工作簿（工作表“Sheet1”）"), choice,
        list_import::build(table, choice));
    for (const char* part : {"文件：名单.xlsx", "工作表“Sheet1”", "使用的列：姓名 + 电话",
                             "读取行数：7", "写入条目：3", "跳过空行：2",
                             "多出 2 条（只保留第一条）", "郑伟 13800000001 ×3（第 2、6、8 行）"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n"
                                                              << report.toStdString();
}
