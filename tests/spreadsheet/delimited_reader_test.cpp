/*
 * Feeds byte strings to delimited_reader::parse and checks the encoding it reports, the separator
 * it picks and the rows it splits out. encodingCases covers the CSV kind, and textFileCases covers
 * the Text kind, where a line is one entry unless the file is UTF-16 with tabs. A binary header
 * and a nonexistent path check the two failures: a file that is not text, and an error that names
 * the file.
 */
#include "platform/text_codec.h"
#include "spreadsheet/delimited_reader.h"
#include "support/cell_rows.h"

#include <gtest/gtest.h>

namespace {

QByteArray gbk(const char* utf8) {
    // codec::cp produces the bytes the reader is expected to identify as GBK.
    return codec::cp(utf8);
}

// As Excel saves "Unicode text": UTF-16 little-endian after its mark.
QByteArray utf16(const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    // The mark is followed by the text's UTF-16 code units, two bytes per unit, with no
    // terminating zero.
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

struct Case {
    const char* what;
    QByteArray bytes;
    delimited_reader::Kind kind;
    const char* encoding;
    // QChar() is expected when the reader splits nothing, as for plain one-entry-per-line text.
    QChar separator;
    QList<QStringList> rows;
};

std::vector<Case> encodingCases() {
    using delimited_reader::Kind;
    // Pure ASCII input without a mark is expected to be reported as GBK. UTF-8 is reported only
    // where multibyte UTF-8 text is present. In the UTF-16 case, 26 bytes are the 13 code units of
    // the literal, leaving out its terminating zero.
    return {
        {"UTF-8 with a byte-order mark, comma",
         "\xEF\xBB\xBF姓名,电话\r\n郑伟,13800000001\r\n",
         Kind::Csv,
         "UTF-8 带 BOM",
         u',',
         {{"姓名", "电话"}, {"郑伟", "13800000001"}}},
        {"UTF-8 without a mark, semicolon, no final line break",
         "姓名;部门\n张三;销售部",
         Kind::Csv,
         "UTF-8",
         u';',
         {{"姓名", "部门"}, {"张三", "销售部"}}},
        {"UTF-8 without a mark, foreign guests' names",
         "姓名,电话\nJosé García,1\nSøren Ødegård,2\n",
         Kind::Csv,
         "UTF-8",
         u',',
         {{"姓名", "电话"}, {"José García", "1"}, {"Søren Ødegård", "2"}}},
        {"GBK, tab",
         gbk("姓名\t电话\r\n郑伟\t13800000001\r\n"),
         Kind::Csv,
         "GBK",
         u'\t',
         {{"姓名", "电话"}, {"郑伟", "13800000001"}}},
        {"quoted separators, doubled quotes and a line break inside quotes",
         "\xEF\xBB\xBF名称,备注\r\n\"张三, 李四\",\"他说\"\"好\"\"\"\r\n\"王\r\n五\",x\r\n",
         Kind::Csv,
         "UTF-8 带 BOM",
         u',',
         {{"名称", "备注"}, {"张三, 李四", "他说\"好\""}, {"王\r\n五", "x"}}},
        {"GBK quoted fields and blank lines",
         gbk("\"郑伟\",\"1,2\"\r\n\r\n李雷,3\r\n"),
         Kind::Csv,
         "GBK",
         u',',
         {{"郑伟", "1,2"}, {"", ""}, {"李雷", "3"}}},
        {"a separator inside quotes does not decide",
         "\"a;b;c\",x\n\"d;e\",y\n",
         Kind::Csv,
         "GBK",
         u',',
         {{"a;b;c", "x"}, {"d;e", "y"}}},
        {"UTF-16 with its mark (Excel's Unicode text)",
         QByteArray("\xFF\xFE", 2) +
             QByteArray(reinterpret_cast<const char*>(u"姓名\t电话\r\n郑伟\t1\r\n"), 26),
         Kind::Csv,
         "UTF-16",
         u'\t',
         {{"姓名", "电话"}, {"郑伟", "1"}}},
    };
}

// .txt files: one entry per line, except Excel's "Unicode 文本", a table.
std::vector<Case> textFileCases() {
    using delimited_reader::Kind;
    // In Text kind commas stay inside the entry and a blank line becomes one empty entry. UTF-16
    // with tabs is split as a table, but UTF-16 without tabs is not.
    return {
        {"text: one entry per line, commas kept",
         gbk("郑伟,销售部\r\n\r\n李雷\n王五"),
         Kind::Text,
         "GBK",
         QChar(),
         {{"郑伟,销售部"}, {""}, {"李雷"}, {"王五"}}},
        {"text in UTF-8", "郑伟\n李雷\n", Kind::Text, "UTF-8", QChar(), {{"郑伟"}, {"李雷"}}},
        {"Excel's Unicode text (.txt): UTF-16 with tabs, a line break inside quotes",
         utf16("工号\t姓名\t备注\r\n1001\t郑伟\t\"第一行\n第二行\"\r\n1002\t李雷\t\r\n"),
         Kind::Text,
         "UTF-16",
         u'\t',
         {{"工号", "姓名", "备注"}, {"1001", "郑伟", "第一行\n第二行"}, {"1002", "李雷", ""}}},
        {"UTF-16 text without tabs stays one entry per line",
         utf16("郑伟\r\n李雷\r\n"),
         Kind::Text,
         "UTF-16",
         QChar(),
         {{"郑伟"}, {"李雷"}}},
    };
}

} // namespace

TEST(DelimitedReaderTest, EncodingsSeparatorsAndQuotingAsSpreadsheetsWriteThem) {
    std::vector<Case> cases = encodingCases();
    // Both lists run through one loop, so a Text case is checked exactly like a CSV case.
    for (const Case& c : textFileCases())
        cases.push_back(c);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const delimited_reader::Result result = delimited_reader::parse(c.bytes, c.kind);
        ASSERT_EQ(result.status, delimited_reader::Result::Status::Ok)
            << result.error.toStdString();
        EXPECT_EQ(result.encoding, QString::fromUtf8(c.encoding));
        EXPECT_EQ(result.separator, c.separator);
        EXPECT_EQ(rowsOf(result.table), c.rows);
    }
}

TEST(DelimitedReaderTest, ABinaryFileIsNoList) {
    // The length is given because the header holds NUL bytes, at which a C-string constructor
    // would stop.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    // Both kinds must refuse the same binary header with the same message.
    for (const auto kind : {delimited_reader::Kind::Csv, delimited_reader::Kind::Text}) {
        const delimited_reader::Result result = delimited_reader::parse(picture, kind);
        EXPECT_EQ(result.status, delimited_reader::Result::Status::Failed);
        EXPECT_TRUE(result.error.contains(QStringLiteral("不是文本文件")));
    }
}

TEST(DelimitedReaderTest, AMissingFileIsReportedByName) {
    // read must report an unopenable path by its file name rather than fail silently.
    const delimited_reader::Result result = delimited_reader::read(
        QStringLiteral("/nonexistent/名单.csv"), delimited_reader::Kind::Csv);
    EXPECT_EQ(result.status, delimited_reader::Result::Status::Failed);
    EXPECT_TRUE(result.error.contains(QStringLiteral("名单.csv")));
}
