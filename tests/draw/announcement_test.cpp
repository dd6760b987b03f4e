/*
 * Checks how announcement text is built: winners joined into a label in row or column mode, the
 * congratulation and progress texts, and the progress line's width.
 */
#include "draw/announcement.h"
#include "platform/text_codec.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Appends each winner in turn and marks as last the one whose position equals the per-draw count;
// with fewer winners, none is marked last.
QByteArray labelOf(const QList<QByteArray>& winners, int perDrawCount, bool rowMode) {
    QByteArray label;
    for (int i = 0; i < winners.size(); ++i)
        label = announce::appendWinner(label, winners[i], i + 1 == perDrawCount, rowMode);
    return label;
}

TEST(AnnouncementTest, ColumnModeKeepsTheFinalLineBreak) {
    EXPECT_EQ(labelOf({"w1", "w2", "w3"}, 3, false), "w1\r\nw2\r\nw3\r\n");
}

TEST(AnnouncementTest, RowModeEndsWithoutSpaces) {
    EXPECT_EQ(labelOf({"w1", "w2", "w3"}, 3, true), "w1    w2    w3");
}

TEST(AnnouncementTest, EarlyEndKeepsTheSeparator) {
    // Two of five winners: neither is last, so each keeps its separator.
    EXPECT_EQ(labelOf({"w1", "w2"}, 5, true), "w1    w2    ");
    EXPECT_EQ(labelOf({"w1", "w2"}, 5, false), "w1\r\nw2\r\n");
}

TEST(AnnouncementTest, TrailingFullWidthSpacesOfTheLastWinnerGo) {
    const QByteArray entry = codec::cp("张三　 ");
    EXPECT_EQ(labelOf({"a", entry}, 2, true), "a    " + codec::cp("张三"));
    // Only the last winner of the draw is stripped; earlier blanks stay.
    EXPECT_EQ(labelOf({"a ", "b"}, 2, true), "a     b");
}

TEST(AnnouncementTest, CongratulationAndProgress) {
    EXPECT_EQ(announce::congratulation(codec::cp("一等奖")), codec::cp("恭喜：一等奖"));
    EXPECT_EQ(announce::progressText(codec::cp("一等奖"), 3), codec::cp("一等奖 已抽取3名"));
    const announce::ProgressLine line = announce::progressLine(codec::cp("特等奖 已抽取12名"));
    EXPECT_EQ(line.width, 11 * 17);
    EXPECT_EQ(announce::entrySeparator(true), "    ");
    EXPECT_EQ(announce::entrySeparator(false), "\r\n");
}

} // namespace
