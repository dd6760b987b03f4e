/*
 * Checks the printable text of the results: a time line, then one block per level in the order
 * levels first appear, winners numbered within their level, a forfeit shown beside the winner it
 * names, and lines of neither form collected at the end.
 */
#include "platform/text_codec.h"
#include "results/results_printout.h"

#include <gtest/gtest.h>

TEST(ResultsPrintout, WinnersGroupedByLevelInDrawOrderWithForfeitsMarked) {
    const QByteArray results = codec::cp("甲  ------  三等奖\r\n"
                                         "乙  ------  特等奖\r\n"
                                         "丙  ------  三等奖\r\n"
                                         "（甲---放弃领奖）\r\n"
                                         "丁  ------  三等奖\r\n"
                                         "手写的备注\r\n");
    const QString body =
        results_printout::body(results, QDateTime(QDate(2026, 2, 6), QTime(21, 5)));
    // The third-level heading counts 2, not 3, because the forfeiting winner is left out of the
    // count; the next winner of that level takes the freed place 1.
    EXPECT_EQ(body, QStringLiteral("打印时间：2026-02-06 21:05\n"
                                   "\n三等奖（2 名）\n"
                                   "  1. 甲（放弃领奖）\n"
                                   "  2. 丙\n"
                                   "  1. 丁\n"
                                   "\n特等奖（1 名）\n"
                                   "  1. 乙\n"
                                   "\n其它记录\n"
                                   "  手写的备注\n"));
}
