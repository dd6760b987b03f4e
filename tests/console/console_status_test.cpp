/*
 * Checks the console's status texts: free disk space with a warning flag, the outcome of writing a
 * file, and the size of the name list.
 */
#include "console/console_status.h"

#include <gtest/gtest.h>

TEST(ConsoleStatus, FreeSpaceWarnsBelowOneHundredMegabytes) {
    const qint64 mb = 1024 * 1024;
    struct Case {
        qint64 bytes;
        QString text;
        bool warning;
    };
    // The cases sit on the 100 MB edge. Exactly 100 MB gives no warning; one byte less warns and
    // shows 99, so megabytes round down. 1536 MB shows as 1.5 GB, and a negative count reads as
    // unknown.
    const Case cases[] = {
        {100 * mb, QStringLiteral("剩余空间：100 MB"), false},
        {100 * mb - 1, QStringLiteral("剩余空间不足：99 MB，请立即清理磁盘！"), true},
        {0, QStringLiteral("剩余空间不足：0 MB，请立即清理磁盘！"), true},
        {1536 * mb, QStringLiteral("剩余空间：1.5 GB"), false},
        {-1, QStringLiteral("剩余空间：未知"), false},
    };
    for (const Case& c : cases) {
        const console_status::SpaceLine line = console_status::freeSpaceLine(c.bytes);
        EXPECT_EQ(line.text, c.text) << c.bytes;
        EXPECT_EQ(line.warning, c.warning) << c.bytes;
    }
}

TEST(ConsoleStatus, WriteLinesSayWhenAndWhetherTheFileWasWritten) {
    const QDateTime at(QDate(2026, 1, 20), QTime(20, 31, 5));
    // nullopt means no write yet. An outcome shows only the time of day, and a failure adds its
    // reason in brackets.
    EXPECT_EQ(console_status::writeLine(QStringLiteral("恢复记录"), std::nullopt),
              QStringLiteral("恢复记录：尚未写入"));
    EXPECT_EQ(console_status::writeLine(QStringLiteral("恢复记录"),
                                        console_status::WriteOutcome{at, true, {}}),
              QStringLiteral("恢复记录：20:31:05 写入成功"));
    EXPECT_EQ(console_status::writeLine(QStringLiteral("抽奖结果.txt"),
                                        console_status::WriteOutcome{at, false, "磁盘已满"}),
              QStringLiteral("抽奖结果.txt：20:31:05 写入失败（磁盘已满）"));
    // The count is grouped by thousands with commas.
    EXPECT_EQ(console_status::poolLine(1234567), QStringLiteral("名单：1,234,567 人"));
}
