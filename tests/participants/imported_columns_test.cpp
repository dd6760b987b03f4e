/*
 * Tests the columns record: encode writes a header and rows as tab-separated lines ending in CR
 * LF, with tabs, CRs and LFs inside values turned into spaces, and decode gives the table back, or
 * nothing when the fields don't line up. Lookup maps an entry, which is a row's values joined by
 * single spaces, back to that row's values.
 */
#include "participants/imported_columns.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

using imported_columns::Table;

namespace {

QByteArray cp(const char* utf8) {
    return codec::cp(utf8);
}

} // namespace

TEST(ImportedColumnsTest, TableSurvivesTheFileWithLineBreaksAndTabsInValuesFlattened) {
    const Table table{{cp("姓名"), cp("电话")},
                      {{cp("郑伟"), "13800000001"}, {cp("张\t三"), "138\r\n02"}, {"", ""}}};
    const QByteArray text = imported_columns::encode(table);
    // There is one header line plus three rows, so a CR LF inside a value must not add a line.
    EXPECT_EQ(text.count("\r\n"), 4);

    const std::optional<Table> back = imported_columns::decode(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->header, table.header);
    const QList<QList<QByteArray>> expected{
        {cp("郑伟"), "13800000001"}, {cp("张 三"), "138  02"}, {"", ""}};
    EXPECT_EQ(back->rows, expected);
}

TEST(ImportedColumnsTest, DamagedRecordsAreRefused) {
    for (const QByteArray& text :
         {QByteArray(), QByteArray("a\tb\r\nonly-one\r\n"), QByteArray("a\r\nx\ty\r\n")})
        EXPECT_FALSE(imported_columns::decode(text).has_value()) << text.constData();
}

TEST(ImportedColumnsTest, AWinnerIsFoundByTheEntryItsColumnsWereJoinedTo) {
    const Table table{{cp("姓名"), cp("部门")},
                      {{cp("郑伟"), cp("财务")}, {cp("郑伟"), cp("销售")}, {"Li", "IT"}}};
    const imported_columns::Lookup lookup(table);

    const QList<QByteArray>* first = lookup.columnsOf(cp("郑伟 财务"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (QList<QByteArray>{cp("郑伟"), cp("财务")}));
    EXPECT_NE(lookup.columnsOf("Li IT"), nullptr);
    // Only the full joined entry matches, so a single column alone or a doubled space finds
    // nothing.
    EXPECT_EQ(lookup.columnsOf(cp("郑伟")), nullptr);
    EXPECT_EQ(lookup.columnsOf("Li  IT"), nullptr);
}
