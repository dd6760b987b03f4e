/*
 * Checks how the results log is split into lines and built into a table. Each line becomes a
 * winner, a forfeit or other text; winners are numbered within their level in draw order, and a
 * forfeit marks the winner it names or stands as an unmatched row of its own. An import record
 * splits entries into its columns when it holds the winners. logOf, rowsOf and headerOf turn
 * Unicode lines into a code-page log and the table back into joined text, so expectations stay
 * compact.
 */
#include "draw/results_log.h"
#include "platform/text_codec.h"
#include "results/results_table.h"

#include <gtest/gtest.h>

namespace {

QByteArray cp(const char* utf8) {
    return codec::cp(utf8);
}

// Each line as an operator's results log holds it: code page, CR LF.
QByteArray logOf(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += codec::fromUnicode(line) + "\r\n";
    return text;
}

// A row's cells as UTF-8 text joined by "|", for compact expectations.
QStringList rowsOf(const results_table::Table& table) {
    QStringList rows;
    for (const results_table::Row& row : table.rows) {
        QStringList cells;
        for (const QByteArray& cell : table.cells(row))
            cells << codec::toUnicode(cell);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The header titles are joined with "|", as rowsOf joins cells.
QString headerOf(const results_table::Table& table) {
    QStringList titles;
    for (const QByteArray& title : table.header())
        titles << codec::toUnicode(title);
    return titles.join(QLatin1Char('|'));
}

} // namespace

TEST(ResultsLogLines, ReadsWinnersForfeitsAndOtherLines) {
    // The separator is taken at its last occurrence, so the final line keeps an earlier separator
    // inside its entry. A bare LF also ends a line, and the empty line is dropped.
    const QByteArray text = cp("张三  ------  一等奖\r\n"
                               "ab    ------  二等奖\n" // an entry ending in two blanks, LF only
                               "\r\n"
                               "（张三---放弃领奖）\r\n"
                               "（---放弃领奖）\r\n"
                               "edited by hand\r\n"
                               "x  ------  y  ------  三等奖");
    const QList<ResultsLog::Line> lines = ResultsLog::readLines(text);
    using Kind = ResultsLog::Line::Kind;
    // Seven source lines minus the empty one give six.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].kind, Kind::Winner);
    EXPECT_EQ(lines[0].entry, cp("张三"));
    EXPECT_EQ(lines[0].level, cp("一等奖"));
    // Four blanks stand before the separator and two of them belong to it, so the entry keeps the
    // other two.
    EXPECT_EQ(lines[1].entry, "ab  ");
    EXPECT_EQ(lines[1].level, cp("二等奖"));
    EXPECT_EQ(lines[2].kind, Kind::Forfeit);
    EXPECT_EQ(lines[2].entry, cp("张三"));
    EXPECT_EQ(lines[3].kind, Kind::Forfeit);
    EXPECT_EQ(lines[3].entry, QByteArray());
    EXPECT_EQ(lines[4].kind, Kind::Other);
    EXPECT_EQ(lines[4].entry, "edited by hand");
    EXPECT_EQ(lines[5].entry, "x  ------  y");
    EXPECT_EQ(lines[5].level, cp("三等奖"));
}

// Numbers run per level: the third winner of the first level is 3 even with another level's winner
// in between, and an entry of digits stays text.
TEST(ResultsTable, NumbersWinnersWithinTheirLevelInDrawOrder) {
    const QByteArray text = logOf({"甲  ------  一等奖", "乙  ------  二等奖", "丙  ------  一等奖",
                                   "13800138000  ------  一等奖"});
    const results_table::Table table = results_table::build(text, nullptr);
    EXPECT_EQ(headerOf(table), QStringLiteral("奖项|序号|中奖人|状态"));
    EXPECT_EQ(rowsOf(table), (QStringList{"一等奖|1|甲|", "二等奖|1|乙|", "一等奖|2|丙|",
                                          "一等奖|3|13800138000|"}));
}

TEST(ResultsTable, AWinnerDrawnAfterAForfeitTakesTheForfeitedPlace) {
    // A level of three places: the second winner forfeits, the replacement is number 2 and
    // the level never counts a fourth place; another level keeps its own numbers.
    const QByteArray text = logOf({"甲  ------  一等奖", "乙  ------  一等奖", "丙  ------  一等奖",
                                   "丁  ------  二等奖", "（乙---放弃领奖）", "戊  ------  一等奖",
                                   "（甲---放弃领奖）", "（戊---放弃领奖）", "己  ------  一等奖",
                                   "庚  ------  一等奖", "辛  ------  二等奖"});
    // Trace: the first level takes places 1, 2 and 3; the forfeit of place 2 frees it for the next
    // winner; two more forfeits free 1 and 2, and the next two winners take 1 and 2, the lowest
    // free place first.
    EXPECT_EQ(
        rowsOf(results_table::build(text, nullptr)),
        (QStringList{"一等奖|1|甲|放弃领奖", "一等奖|2|乙|放弃领奖", "一等奖|3|丙|", "二等奖|1|丁|",
                     "一等奖|2|戊|放弃领奖", "一等奖|1|己|", "一等奖|2|庚|", "二等奖|2|辛|"}));
}

TEST(ResultsTable, AForfeitMarksTheWinnerItNamesOrStandsAsARowOfItsOwn) {
    struct Case {
        const char* name;
        QStringList lines;
        QStringList rows;
    };
    // A whole entry is preferred over a run of whole words inside an entry, and the latest winner
    // not yet marked is taken, so a second forfeit of the same name marks the earlier winner. Part
    // of a word never matches, and an unmatched forfeit keeps its level and number empty.
    const Case cases[] = {
        {"whole entry, the latest unmarked winner",
         {"张三  ------  一等奖", "李四  ------  二等奖", "张三  ------  二等奖",
          "（张三---放弃领奖）", "（张三---放弃领奖）"},
         {"一等奖|1|张三|放弃领奖", "二等奖|1|李四|", "二等奖|2|张三|放弃领奖"}},
        {"a word of the entry (the telephone number)",
         {"王五 13800138000  ------  三等奖", "（13800138000---放弃领奖）"},
         {"三等奖|1|王五 13800138000|放弃领奖"}},
        {"a whole entry goes before a word of a later one",
         {"赵六  ------  一等奖", "赵六 13900000000  ------  一等奖", "（赵六---放弃领奖）"},
         {"一等奖|1|赵六|放弃领奖", "一等奖|2|赵六 13900000000|"}},
        {"words of the entry, at its end and in its middle",
         {"王 五 13800138000 销售部  ------  三等奖", "（王 五---放弃领奖）"},
         {"三等奖|1|王 五 13800138000 销售部|放弃领奖"}},
        {"blanks around the typed name",
         {"钱七  ------  一等奖", "（ 钱七 ---放弃领奖）"},
         {"一等奖|1|钱七|放弃领奖"}},
        {"no winner of that name; a part of a word does not match",
         {"孙八八  ------  一等奖", "（孙八---放弃领奖）"},
         {"一等奖|1|孙八八|", "一等奖||孙八|放弃领奖（未找到此中奖人）"}},
        {"an empty name, a forfeit before any winner, a line of neither form",
         {"（---放弃领奖）", "（周九---放弃领奖）", "周九  ------  一等奖", "手写的备注"},
         {"|||放弃领奖（未找到此中奖人）", "||周九|放弃领奖（未找到此中奖人）", "一等奖|1|周九|",
          "||手写的备注|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(results_table::build(logOf(c.lines), nullptr)), c.rows);
    }
}

// The empty third title gets a name made from its column position. An entry not in the record
// keeps its text in the first field. The forfeit made before its winner is drawn stays unmatched,
// while the forfeit naming a department word marks the first winner.
TEST(ResultsTable, ImportedEntriesAreSplitIntoTheirColumns) {
    imported_columns::Table record;
    record.header = {cp("姓名"), cp("手机"), QByteArray()};
    record.rows = {{cp("张三"), "13800138000", cp("销售部")},
                   {cp("李四"), "13900139000", cp("财务部")}};
    const QByteArray text =
        logOf({"张三 13800138000 销售部  ------  一等奖",
               "手工加的人  ------  一等奖", // not in the record
               "（13900139000---放弃领奖）", "李四 13900139000 财务部  ------  二等奖",
               "（销售部---放弃领奖）"});
    const results_table::Table table = results_table::build(text, &record);
    EXPECT_EQ(headerOf(table), QStringLiteral("奖项|序号|姓名|手机|列3|状态"));
    EXPECT_EQ(rowsOf(table),
              (QStringList{"一等奖|1|张三|13800138000|销售部|放弃领奖", "一等奖|2|手工加的人|||",
                           "一等奖||13900139000|||放弃领奖（未找到此中奖人）",
                           "二等奖|1|李四|13900139000|财务部|"}));
}

TEST(ResultsTable, ARecordThatHoldsNoWinnerLeavesOneColumn) {
    imported_columns::Table record;
    record.header = {cp("姓名"), cp("手机")};
    record.rows = {{cp("张三"), "13800138000"}};
    const QByteArray text = logOf({"别的名单里的人  ------  一等奖"});
    // No logged winner is found in the record, so the table falls back to the single entry column.
    const results_table::Table table = results_table::build(text, &record);
    EXPECT_EQ(headerOf(table), QStringLiteral("奖项|序号|中奖人|状态"));
    EXPECT_EQ(rowsOf(table), QStringList{"一等奖|1|别的名单里的人|"});
    // An empty log gives no rows even with a record.
    EXPECT_TRUE(results_table::build(QByteArray(), &record).rows.isEmpty());
}
