/*
 * Reads a workbook written by openpyxl at test time through table_reader. It checks that cells
 * come back as the spreadsheet displays them, and that the titles row, hidden and filtered rows,
 * and formulas without stored results are noted. It also checks that list_import and the report
 * act on those notes. Indices in the checks are zero-based, while the report counts sheet rows
 * from 1.
 */
#include "participants/list_import.h"
#include "participants/list_import_report.h"
#include "platform/text_codec.h"
#include "spreadsheet/table_reader.h"
#include "spreadsheet/titles_row.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An HR list as organisers get it, saved by a spreadsheet writer at test time (openpyxl): a
// title merged across the table and a note above the column titles, staff numbers stored as
// numbers with a zero-padding format, formats for money, percent and scientific numbers, a
// formula column the writer never computed, ID card numbers typed as numbers, a row hidden
// by a filter and one hidden by hand.
namespace {

// Writes the workbook to the path given as its only argument: a title on row 1, a note on row 2,
// column titles on row 3 (including G and H), and five people on rows 4 to 8. Row 6 is hidden
// inside the filter range A3:H7, and row 8 is hidden outside it.
const char* const kMakeWorkbook = R"(
import sys
from openpyxl import Workbook
book = Workbook()
s = book.active
s.title = "员工"
s.append(["2026年度员工名单（人力资源部）"])
s.merge_cells("A1:F1")
s.append(["制表：人力资源部", None, "日期：2026-01-05"])
s.append(["工号", "姓名", "手机", "奖金", "比例", "合计"])
rows = [
    (1115, "郑伟", 13800000001, 1234.5, 0.5, "=D4*2"),
    (105, "李雷", 13800000002, 1000000, 0.125, "=D5*2"),
    (7, "王五", 13800000003, 0, 1, "=D6*2"),
    (20001, "韩梅梅", 13800000004, 12, 0.05, "=D7*2"),
    (20002, "赵六", 13800000005, 3, 0.3, "=D8*2"),
]
for r in rows:
    s.append(list(r))
for row in range(4, 9):
    s.cell(row, 1).number_format = "000000"
    s.cell(row, 4).number_format = "#,##0.00"
    s.cell(row, 5).number_format = "0%"
s["G3"] = "身份证号"
s["G4"] = 110101199001011234
s["H3"] = "编码"
s["H4"] = 12345
s["H4"].number_format = "0.00E+00"
s.row_dimensions[6].hidden = True
s.auto_filter.ref = "A3:H7"
s.row_dimensions[8].hidden = True
book.save(sys.argv[1])
)";

// dir is declared first so it exists when path is built from it, and the workbook goes away with
// the directory.
struct Sheet {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("员工.xlsx"));
};

// Runs the script with the system python3 and waits up to a minute. The interpreter's error output
// is passed back for the failure message, and only a zero exit code counts as success.
bool makeWorkbook(const Sheet& sheet, QString* error) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kMakeWorkbook), sheet.path});
    python.waitForFinished(60000);
    *error = QString::fromUtf8(python.readAllStandardError());
    return python.exitCode() == 0;
}

} // namespace

TEST(OpenpyxlHrSheetTest, CellsReadAsTheSpreadsheetShowsThem) {
    Sheet sheet;
    QString error;
    ASSERT_TRUE(makeWorkbook(sheet, &error)) << error.toStdString();
    const table_reader::Outcome read = table_reader::read(sheet.path);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    const CellTable& t = read.table;
    struct Cell {
        int row;
        int column;
        const char* shown;
    };
    // The shown text follows each cell's format: 1115 is padded to 001115, 0.125 under 0% rounds
    // to 13%, the 18-digit ID number keeps 15 significant digits, and 12345 shows as 1.23E+04.
    const Cell cells[] = {
        {3, 0, "001115"},   {4, 0, "000105"}, {3, 3, "1,234.50"}, {4, 3, "1,000,000.00"},
        {5, 3, "0.00"},     {3, 4, "50%"},    {4, 4, "13%"},      {3, 6, "110101199001011000"},
        {3, 7, "1.23E+04"}, {3, 5, ""}, // a formula without a stored result reads as empty, never
                                        // as 0
    };
    for (const Cell& c : cells)
        EXPECT_EQ(t.cell(c.row, c.column).toString(), QString::fromUtf8(c.shown))
            << c.row << "," << c.column;
    // Zero-based 2 is sheet row 3, below the title and the note.
    EXPECT_EQ(titles_row::find(t), 2);
    // These are sheet rows 6 and 8; only row 6 lies inside the filter range.
    EXPECT_EQ(t.notes().hiddenRows, (std::vector<int>{5, 7}));
    EXPECT_TRUE(t.notes().isFilteredOut(5));
    EXPECT_FALSE(t.notes().isFilteredOut(7)); // hidden by hand, below the filter
    // One formula per person, on rows 4 to 8, and none has a stored result.
    EXPECT_EQ(t.notes().formulasWithoutResult.size(), 5u);
}

TEST(OpenpyxlHrSheetTest, TheTitlesRowIsFoundAndTheReportSaysWhatTheSheetHolds) {
    Sheet sheet;
    QString error;
    ASSERT_TRUE(makeWorkbook(sheet, &error)) << error.toStdString();
    const table_reader::Outcome read = table_reader::read(sheet.path);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    struct Case {
        const char* what;
        list_import::Choice choice;
        const char* list;
        QStringList reportParts;
    };
    // The first case keeps hidden rows: the empty formula column adds nothing, and the ID number
    // shows only for 郑伟. The second case's fifth field skips hidden rows, which drops 王五 and 赵六.
    // The third case takes zero-based row 3, 郑伟's row, as titles.
    const Case cases[] = {
        {"titles found, hidden rows kept",
         {{0, 1, 5, 6}, true, false},
         "001115 郑伟 110101199001011000\r\n000105 李雷\r\n000007 王五\r\n020001 韩梅梅\r\n"
         "020002 赵六\r\n",
         {"使用的列：工号 + 姓名 + 合计 + 身份证号", "标题行：第 3 行",
          "标题行之上跳过的行：第 1–2 行（“2026年度员工名单（人力资源部）”、“制表：人力资源部”）",
          "隐藏的行：2 行（第 6、8 行，其中 1 行被筛选隐藏），已作为条目导入",
          "第 4–8 行第 6 列是没有保存结果的公式：请在 Excel 或 LibreOffice 中打开并保存后再导入",
          "第 7 列有超过 15 位的数字"}},
        {"hidden rows skipped",
         {{1, 0}, true, false, -1, true},
         "郑伟 001115\r\n李雷 000105\r\n韩梅梅 020001\r\n",
         {"隐藏的行：2 行（第 6、8 行，其中 1 行被筛选隐藏），已跳过", "写入条目：3"}},
        {"the titles row chosen by hand",
         {{1}, true, false, 3},
         "李雷\r\n王五\r\n韩梅梅\r\n赵六\r\n",
         {"标题行：第 4 行", "使用的列：郑伟"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const list_import::Outcome built = list_import::build(read.table, c.choice);
        EXPECT_EQ(codec::toUnicode(built.listBytes), QString::fromUtf8(c.list));
        const QString report = list_import_report::text(
            QStringLiteral("员工.xlsx"), table_reader::describe(read), c.choice, built);
        for (const QString& part : c.reportParts)
            EXPECT_TRUE(report.contains(part)) << part.toStdString() << "\n"
                                               << report.toStdString();
    }
}
