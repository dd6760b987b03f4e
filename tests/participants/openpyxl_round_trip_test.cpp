#include "participants/imported_columns.h"
#include "participants/list_import.h"
#include "platform/text_codec.h"
#include "spreadsheet/table_reader.h"
#include "support/cell_rows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A workbook saved by a real spreadsheet writer (openpyxl, made at test time): what it stores
// as numbers, dates, shared strings and merged cells must come back as the operator typed it.
namespace {

const char* const kMakeWorkbook = R"(
import datetime, sys
from openpyxl import Workbook
book = Workbook()
sheet = book.active
sheet.title = "名单"
sheet.append(["部门", "姓名", "手机", "入职日期", "积分"])
sheet.append(["销售部", "郑伟", 13800000001, datetime.date(2023, 3, 15), 12.5])
sheet.append(["", "李雷", 13800000002, datetime.date(2000, 1, 1), 7])
sheet.append([None, None, None, None, None])
sheet.append(["财务部", "韩梅梅", 13800000003, datetime.datetime(2024, 2, 29, 9, 30), 0.1 + 0.2])
sheet.append(["财务部", "郑伟", 13800000001, None, None])
sheet.merge_cells("A2:A3")
other = book.create_sheet("备用")
other["A1"] = "别的"
book.save(sys.argv[1])
)";

} // namespace

TEST(OpenpyxlRoundTripTest, AWorkbookSavedByASpreadsheetWriterReadsAsTyped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("名单.xlsx"));
    QProcess python;
    // The Debian interpreter, which has the python3-openpyxl package.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kMakeWorkbook), path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0)
        << python.readAllStandardError().toStdString() << "(python3-openpyxl is needed)";

    const table_reader::Outcome read = table_reader::read(path);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.sheetNames, (QStringList{"名单", "备用"}));
    const QList<QStringList> expected{
        {"部门", "姓名", "手机", "入职日期", "积分"},
        {"销售部", "郑伟", "13800000001", "2023-03-15", "12.5"},
        {"销售部", "李雷", "13800000002", "2000-01-01", "7"}, // the merged department
        {"", "", "", "", ""},
        // openpyxl stores a date and time with the format "yyyy-mm-dd h:mm:ss"
        {"财务部", "韩梅梅", "13800000003", "2024-02-29 9:30:00", "0.3"},
        {"财务部", "郑伟", "13800000001", "", ""},
    };
    EXPECT_EQ(rowsOf(read.table), expected);

    const list_import::Outcome built = list_import::build(read.table, {{1, 2}, true, false});
    EXPECT_EQ(built.entries, 4);
    EXPECT_EQ(built.emptyRows, 1);
    EXPECT_EQ(built.duplicateEntries, 1);
    EXPECT_EQ(built.listBytes, codec::cp("郑伟 13800000001\r\n李雷 13800000002\r\n"
                                         "韩梅梅 13800000003\r\n郑伟 13800000001\r\n"));
    const auto record = imported_columns::decode(built.columnsRecord);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->header, (QList<QByteArray>{codec::cp("姓名"), codec::cp("手机")}));
}
