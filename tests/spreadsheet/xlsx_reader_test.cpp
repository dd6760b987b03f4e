/*
 * Writes small .xlsx files through zip_parts with hand-written sheet XML, reads them with
 * xlsx_reader::read and checks the cell texts in the resulting CellTable. The cases cover the
 * reader's notes on formulas lacking a result, sheet choice and the 1904 date system. They also
 * cover refusal of damaged files, the bounds on cell references, and cancellation and progress
 * through the atomics passed to read. rowTexts flattens one row to strings across the table's full
 * column count, so absent cells compare as empty strings.
 */
#include "spreadsheet/xlsx_reader.h"
#include "spreadsheet/xlsx_sheet_parser.h"
#include "support/zip_parts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Workbooks whose XML is written out by hand, so that each way a spreadsheet program stores a
// cell is met exactly: shared, inline and rich strings, numbers, dates, formulas, left-out
// rows and cells, merged ranges.
namespace {

struct Workbook {
    QTemporaryDir dir;
    // This works because dir is declared first and so exists when path is initialised. Both vanish
    // when the Workbook goes out of scope.
    QString path = dir.filePath(QStringLiteral("名单.xlsx"));
};

QStringList rowTexts(const CellTable& table, int row) {
    QStringList texts;
    // Every row is padded to columnCount, so a short row still yields one entry per column.
    for (int column = 0; column < table.columnCount(); ++column)
        texts << table.cell(row, column).toString();
    return texts;
}

// The order matters because t="s" cells refer to these entries by index 0 to 3. Entry 2 keeps its
// surrounding spaces through xml:space, and entry 3's runs join into one text without the rPh
// part.
const QList<QByteArray> kShared{
    "<t>姓名</t>", "<t>电话</t>", "<t xml:space=\"preserve\"> 郑伟 </t>",
    // rich text in runs, with a reading aid that is no part of the text
    "<r><rPr><b/></rPr><t>王</t></r><r><t>小明</t></r><rPh sb=\"0\" eb=\"1\"><t>ワン</t></rPh>"};

} // namespace

TEST(XlsxReaderTest, CellsReadAsTheTextAPersonTypedOrSees) {
    Workbook book;
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>入职日期</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\"><v>13800000001</v></c>"
        "<c r=\"C2\" s=\"1\"><v>45000</v></c></row>"
        // row 3 is blank: a sheet leaves it out of the file
        "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>3</v></c><c r=\"B4\"><v>1.3800000002E10</v></c>"
        "<c r=\"C4\" s=\"2\"><v>36526</v></c></row>"
        "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><r><t>李</t></r><r><t>雷</t></r></is></c>"
        "<c r=\"B5\" t=\"str\"><f>B4+1</f><v>13800000003</v></c><c r=\"C5\" "
        "s=\"4\"><v>45000.5</v></c></row>"
        "<row r=\"6\"><c r=\"A6\"><v>0.30000000000000004</v></c><c r=\"B6\" s=\"3\"><v>12.5</v></c>"
        "<c r=\"C6\" t=\"b\"><v>1</v></c></row>"
        "<row r=\"7\"><c r=\"C7\" t=\"e\"><v>#N/A</v></c></row>";
    ASSERT_TRUE(zip_parts::writeWorkbook(
        book.path, {{QStringLiteral("名单"), zip_parts::sheetXml(rows)}}, kShared));

    const xlsx_reader::Result result = xlsx_reader::read(book.path, 0);
    ASSERT_EQ(result.status, xlsx_reader::Result::Status::Ok) << result.error.toStdString();
    EXPECT_EQ(result.sheetNames, QStringList{QStringLiteral("名单")});
    const CellTable& t = result.table;
    // Seven rows, because the last row is r="7" even though row 3 is absent from the file.
    ASSERT_EQ(t.rowCount(), 7);
    EXPECT_EQ(rowTexts(t, 0), (QStringList{"姓名", "电话", "入职日期"}));
    // B2's number keeps all eleven digits as typed, and C2's style turns the serial into an
    // ISO-style date.
    EXPECT_EQ(rowTexts(t, 1), (QStringList{" 郑伟 ", "13800000001", "2023-03-15"}));
    EXPECT_TRUE(t.isRowBlank(2));
    // the custom format "yyyy年m月d日" as it shows
    EXPECT_EQ(rowTexts(t, 3), (QStringList{"王小明", "13800000002", "2000年1月1日"}));
    EXPECT_EQ(rowTexts(t, 4), (QStringList{"李雷", "13800000003", "2023-03-15 12:00"}));
    // The General value 0.30000000000000004 shows as 0.3 at fifteen significant digits, and a
    // boolean 1 shows as TRUE.
    EXPECT_EQ(rowTexts(t, 5), (QStringList{"0.3", "12.50", "TRUE"})); // "0.00"
    // An error cell keeps its error text, and the absent A7 and B7 read as empty.
    EXPECT_EQ(rowTexts(t, 6), (QStringList{"", "", "#N/A"}));
}

// Formulas whose result the file does not hold: none stored (openpyxl), or a 0 written in its
// place by a program that asks for the workbook to be recalculated when opened (xlsxwriter).
// They read as empty, never as 0, and are noted; a result a spreadsheet saved is kept.
TEST(XlsxReaderTest, FormulasWithoutAStoredResultReadAsEmptyAndAreNoted) {
    // B1 and B2 store results (10 and 0), C1 has an empty v, and D1 has no v at all.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\"><v>5</v></c><c r=\"B1\"><f>A1*2</f><v>10</v></c>"
        "<c r=\"C1\"><f>A1*3</f><v></v></c><c r=\"D1\" t=\"str\"><f>\"x\"&amp;A1</f></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>6</v></c><c r=\"B2\"><f>A2*2</f><v>0</v></c></row>";
    struct Case {
        bool recalculate;
        QList<QStringList> rows;
        std::vector<std::pair<int, int>> noted;
    };
    // Without recalculation the stored 0 in B2 is believed, and only C1 and D1 are noted. With it,
    // every formula result is treated as absent, even B1's 10. Places are zero-based (row,
    // column).
    const Case cases[] = {
        {false, {{"5", "10", "", ""}, {"6", "0", "", ""}}, {{0, 2}, {0, 3}}},
        {true, {{"5", "", "", ""}, {"6", "", "", ""}}, {{0, 1}, {0, 2}, {0, 3}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recalculate);
        // A fresh Workbook per case keeps the two files apart.
        Workbook book;
        ASSERT_TRUE(zip_parts::writeWorkbook(book.path,
                                             {{QStringLiteral("S"), zip_parts::sheetXml(rows)}}, {},
                                             false, c.recalculate));
        const xlsx_reader::Result result = xlsx_reader::read(book.path, 0);
        ASSERT_EQ(result.status, xlsx_reader::Result::Status::Ok) << result.error.toStdString();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(result.table.cell(row, column).toString(), c.rows[row][column])
                    << row << "," << column;
        std::vector<std::pair<int, int>> noted;
        for (const SheetNotes::Place& place : result.table.notes().formulasWithoutResult)
            noted.push_back({place.row, place.column});
        EXPECT_EQ(noted, c.noted);
    }
}

TEST(XlsxReaderTest, LeftOutCellsKeepTheirColumnsAndMergedRangesRepeatTheirText) {
    Workbook book;
    const QByteArray rows =
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>销售部</t></is></c>"
        "<c r=\"C2\" t=\"inlineStr\"><is><t>张三</t></is></c></row>"
        "<row r=\"3\"><c r=\"A3\" s=\"0\"/><c r=\"C3\" "
        "t=\"inlineStr\"><is><t>李四</t></is></c></row>"
        "<row r=\"4\"><c r=\"C4\" t=\"inlineStr\"><is><t>王五</t></is></c></row>";
    // The one merge A2:B4 covers six cells, including B2 to B4, which the XML never mentions, and
    // the styled but empty A3.
    const QByteArray merges = "<mergeCells count=\"1\"><mergeCell ref=\"A2:B4\"/></mergeCells>";
    ASSERT_TRUE(zip_parts::writeWorkbook(
        book.path, {{QStringLiteral("Sheet1"), zip_parts::sheetXml(rows, merges)}}));

    const xlsx_reader::Result result = xlsx_reader::read(book.path, 0);
    ASSERT_EQ(result.status, xlsx_reader::Result::Status::Ok) << result.error.toStdString();
    const CellTable& t = result.table;
    ASSERT_EQ(t.rowCount(), 4);
    // Row 1 is absent from the XML, so table row 0 is blank. Column C still lands third in every
    // row.
    EXPECT_TRUE(t.isRowBlank(0));
    EXPECT_EQ(rowTexts(t, 1), (QStringList{"销售部", "销售部", "张三"}));
    EXPECT_EQ(rowTexts(t, 2), (QStringList{"销售部", "销售部", "李四"}));
    EXPECT_EQ(rowTexts(t, 3), (QStringList{"销售部", "销售部", "王五"}));
}

TEST(XlsxReaderTest, TheChosenSheetIsReadAndThe1904DateSystemHonoured) {
    Workbook book;
    const QByteArray first = zip_parts::sheetXml(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>第一页</t></is></c></row>");
    const QByteArray second = zip_parts::sheetXml(
        "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>43538</v></c></row>");
    ASSERT_TRUE(zip_parts::writeWorkbook(
        book.path, {{QStringLiteral("封面"), first}, {QStringLiteral("名单"), second}}, {}, true));

    // Index 1 picks the second sheet, and sheetNames still lists both in workbook order.
    const xlsx_reader::Result result = xlsx_reader::read(book.path, 1);
    ASSERT_EQ(result.status, xlsx_reader::Result::Status::Ok) << result.error.toStdString();
    EXPECT_EQ(result.sheetNames, (QStringList{"封面", "名单"}));
    EXPECT_EQ(result.sheetIndex, 1);
    EXPECT_EQ(rowTexts(result.table, 0), (QStringList{"1904-01-01", "2023-03-15"}));
}

TEST(XlsxReaderTest, AFileThatIsNoWorkbookOrIsDamagedIsRefusedWithAReason) {
    Workbook book;
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
    };
    // Each maker rewrites the same path and returns false if the file could not be written, which
    // fails the case before any read.
    const Case cases[] = {
        {"a picture under a workbook's name",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) &&
                    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)) == 16;
         }},
        {"a zip without a workbook",
         [](const QString& path) {
             return zip_parts::write(path, {{QStringLiteral("readme.txt"), "hello"}});
         }},
        {"a sheet whose XML breaks off",
         [](const QString& path) {
             return zip_parts::writeWorkbook(
                 path, {{QStringLiteral("S"), "<worksheet><sheetData><row r=\"1\"><c>"}});
         }},
        {"a sheet whose XML is not well formed",
         [](const QString& path) {
             return zip_parts::writeWorkbook(
                 path, {{QStringLiteral("S"), "<worksheet><sheetData></row></worksheet>"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make(book.path));
        const xlsx_reader::Result result = xlsx_reader::read(book.path, 0);
        EXPECT_EQ(result.status, xlsx_reader::Result::Status::Failed);
        // Every refusal carries a non-empty reason.
        EXPECT_FALSE(result.error.isEmpty());
    }
}

TEST(XlsxReaderTest, ReferencesBeyondTheLastRowOrColumnOfASheetCountAsLeftOut) {
    struct Case {
        const char* reference;
        int row;
        int column;
    };
    // Letters are read case-insensitively, so "ab12" gives row 11 and column 27. XFD1048576 is the
    // last valid cell, and one past it in either direction gives -1 for that part. A reference
    // without digits, such as "B", gives row -1 but keeps its column.
    const Case cases[] = {
        {"A1", 0, 0},          {"ab12", 11, 27},       {"XFD1048576", 1048575, 16383},
        {"XFE1", 0, -1},       {"A1048577", -1, 0},    {"ZZZZZZZZZZZZZZ1", 0, -1},
        {"A999999999", -1, 0}, {"A1234567890", -1, 0}, {"B", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const CellReference parsed = parseCellReference(QByteArrayView(c.reference));
        EXPECT_EQ(parsed.row, c.row);
        EXPECT_EQ(parsed.column, c.column);
    }

    // A damaged sheet naming such a place is read in file order instead of filling the table
    // with a billion rows.
    Workbook book;
    // The second row's row number and second cell's column are both out of range, so these cells
    // are placed in file order.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>姓名</t></is></c></row>"
        "<row r=\"999999999\"><c r=\"A999999999\"><v>1</v></c>"
        "<c r=\"ZZZZZZZZZZZZ9\"><v>2</v></c></row>";
    ASSERT_TRUE(
        zip_parts::writeWorkbook(book.path, {{QStringLiteral("S"), zip_parts::sheetXml(rows)}}));
    const xlsx_reader::Result result = xlsx_reader::read(book.path, 0);
    ASSERT_EQ(result.status, xlsx_reader::Result::Status::Ok) << result.error.toStdString();
    // Two rows, so the out-of-range row became the next row instead of row 999999999. Its two
    // cells land in columns 0 and 1.
    ASSERT_EQ(result.table.rowCount(), 2);
    EXPECT_EQ(rowTexts(result.table, 1), (QStringList{"1", "2"}));
}

TEST(XlsxReaderTest, ACancelledReadStopsAndSaysSo) {
    Workbook book;
    QByteArray rows;
    for (int r = 1; r <= 3000; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) +
                "\"><v>" + QByteArray::number(13800000000LL + r) + "</v></c></row>";
    ASSERT_TRUE(
        zip_parts::writeWorkbook(book.path, {{QStringLiteral("S"), zip_parts::sheetXml(rows)}}));
    // The flag is already set when read starts, so the read must stop and report Cancelled rather
    // than Ok.
    std::atomic<bool> cancel{true};
    std::atomic<int> percent{0};
    const xlsx_reader::Result result = xlsx_reader::read(book.path, 0, {&percent, &cancel});
    EXPECT_EQ(result.status, xlsx_reader::Result::Status::Cancelled);

    cancel = false;
    // The same atomics are reused. After a full read the progress ends at 100, and the last of the
    // 3000 numbers is intact.
    const xlsx_reader::Result whole = xlsx_reader::read(book.path, 0, {&percent, &cancel});
    ASSERT_EQ(whole.status, xlsx_reader::Result::Status::Ok);
    EXPECT_EQ(whole.table.rowCount(), 3000);
    EXPECT_EQ(whole.table.cell(2999, 0), u"13800003000");
    EXPECT_EQ(percent.load(), 100);
}
