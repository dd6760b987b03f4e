/*
 * Unit tests for laying out winners. winners_grid splits the label's text into entries and
 * arranges them into cells, with a font that fits an area. WinnersLabel limits that area to the
 * part of the window above its bottom band and inside its side margins. entry_glyphs shapes each
 * entry into fields set as table columns, with all digits of one width.
 */
#include "stage/ui/entry_glyphs.h"
#include "stage/ui/winners_grid.h"
#include "stage/ui/winners_label.h"

#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList entries(int count) {
    QStringList out;
    // Each entry is a name and an eleven-digit number, 138 followed by 10000000 + i; for example,
    // i = 3 gives 张三3 13810000003.
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("张三%1 138%2").arg(i).arg(10000000 + i);
    return out;
}

QFont bigFont() {
    QFont font;
    // 53 px bold is the size a handful of winners keep, as the next test checks.
    font.setPixelSize(53);
    font.setBold(true);
    return font;
}

// Every cell inside the area, none overlapping another.
void expectCellsInsideAndApart(const winners_grid::Arrangement& grid, const QRect& area) {
    // A pairwise check, quadratic in the number of cells.
    for (qsizetype i = 0; i < grid.cells.size(); ++i) {
        EXPECT_TRUE(area.contains(grid.cells[i])) << i;
        for (qsizetype j = i + 1; j < grid.cells.size(); ++j)
            EXPECT_FALSE(grid.cells[i].intersects(grid.cells[j])) << i << " " << j;
    }
}

} // namespace

TEST(WinnersGrid, SplitsColumnAndRowText) {
    bool rowMode = true;
    // CRLF-separated text reads as column display and clears rowMode; a trailing separator adds no
    // empty entry.
    EXPECT_EQ(winners_grid::splitEntries(QStringLiteral("a b\r\nc\r\n"), &rowMode),
              (QStringList{QStringLiteral("a b"), QStringLiteral("c")}));
    EXPECT_FALSE(rowMode);
    // Four spaces separate entries in row display, while a single space stays inside an entry.
    EXPECT_EQ(winners_grid::splitEntries(QStringLiteral("a b    c    d    "), &rowMode),
              (QStringList{QStringLiteral("a b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_TRUE(rowMode);
    // Empty text gives no entries, and the rowMode argument may be left out.
    EXPECT_TRUE(winners_grid::splitEntries(QString()).isEmpty());
}

TEST(WinnersGrid, FewWinnersStayInOneColumnInTheLabelsFont) {
    const QRect area(0, 0, 1920, 600);
    // Five entries fit in one column within 600 px, so the layout stays plain and keeps the 53 px
    // font.
    const auto grid = winners_grid::arrange(entries(5), false, area, bigFont());
    EXPECT_TRUE(grid.plain);
    EXPECT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.rows, 5);
    EXPECT_EQ(QFontInfo(grid.font).pixelSize(), 53);
    expectCellsInsideAndApart(grid, area);
    // Centred: as much room left as right.
    const QRect& cell = grid.cells[0];
    // The left margin minus the right margin, allowing 2 px for rounding.
    EXPECT_LE(std::abs(cell.left() - (area.right() - cell.right())), 2);
}

TEST(WinnersGrid, ManyWinnersFillColumnsThatFitTheScreen) {
    struct Case {
        int count;
        bool rowMode;
    };
    // The area starts 300 px down, so the cells must respect its top as well as its size.
    const QRect area(0, 300, 1920, 560);
    for (const Case c : {Case{10, false}, Case{20, false}, Case{40, false}, Case{50, false},
                         Case{10, true}, Case{40, true}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.rowMode ? " row" : " column"));
        const auto grid = winners_grid::arrange(entries(c.count), c.rowMode, area, bigFont());
        ASSERT_EQ(grid.cells.size(), c.count);
        EXPECT_FALSE(grid.plain);
        // The last column or row may be only partly filled, hence at least rather than equal.
        EXPECT_GE(grid.columns * grid.rows, c.count);
        expectCellsInsideAndApart(grid, area);
        // Still readable from the back of a hall.
        EXPECT_GE(QFontInfo(grid.font).pixelSize(), 24);
        // Column display reads down the first column, row display along the first row.
        if (c.rowMode)
            EXPECT_EQ(grid.cells[1].top(), grid.cells[0].top());
        else
            EXPECT_EQ(grid.cells[1].left(), grid.cells[0].left());
    }
}

TEST(WinnersGrid, TheLabelDrawsAboveTheBottomBandOfTheWindow) {
    QWidget window;
    window.resize(1920, 1080);
    WinnersLabel label(&window);
    // At 2840 px tall, the label ends far below the 1080 px window.
    label.setGeometry(0, 340, 1920, 71 * 40); // forty entries rolling: far below the screen
    const QRect area = label.drawingArea();
    EXPECT_EQ(area.top(), 0); // the label's own top
    // The lowest pixel row, counted inclusively, lies just above the bottom band: 1080, less the
    // band's height, less one.
    EXPECT_EQ(label.mapToParent(area.bottomLeft()).y(),
              1080 - int(1080 * WinnersLabel::kBottomBand) - 1);
    EXPECT_EQ(label.mapToParent(area.topLeft()).x(), int(1920 * WinnersLabel::kSideMargin));
    // The side margin is taken off both edges.
    EXPECT_EQ(area.width(), 1920 - 2 * int(1920 * WinnersLabel::kSideMargin));

    label.setText(entries(40).join(QStringLiteral("\r\n")));
    const auto& grid = label.arrangement();
    ASSERT_EQ(grid.cells.size(), 40);
    expectCellsInsideAndApart(grid, area);
}

TEST(WinnersGrid, EntriesAreSetAsATableWithDigitsOfOneWidth) {
    // A face whose own digits differ in width (its "1" is narrow).
    QFont serif = bigFont();
    // A serif CJK face, used here for the unequal natural digit widths the comment above
    // describes.
    serif.setFamilies({QStringLiteral("Noto Serif CJK SC")});
    entry_glyphs::Shaper shaper(serif);
    // Numbers of the same length but different digits, names of different lengths.
    const QVector<entry_glyphs::Entry> entries{
        shaper.shape(QStringLiteral("11111111111 李娜")),
        shaper.shape(QStringLiteral("18888888888 欧阳修文")),
        shaper.shape(QStringLiteral("王小明 19999999999 A-17"))};
    EXPECT_DOUBLE_EQ(entries[0].fields[0].width, entries[1].fields[0].width);
    // The third entry starts with a name, so its number is field 1, yet it is still as wide as the
    // other numbers.
    EXPECT_DOUBLE_EQ(entries[2].fields[1].width, entries[1].fields[0].width);
    const entry_glyphs::Columns columns = entry_glyphs::tableColumns(entries, shaper.fieldGap());
    ASSERT_EQ(columns.starts.size(), 3);
    // Each field starts after the widest field before it.
    qreal widestFirst = 0;
    for (const auto& entry : entries)
        widestFirst = std::max(widestFirst, entry.fields[0].width);
    // Column 1 begins after the widest first field plus the shaper's gap.
    EXPECT_DOUBLE_EQ(columns.starts[1], widestFirst + shaper.fieldGap());
    EXPECT_GT(columns.starts[2], columns.starts[1]);
    EXPECT_GE(columns.width, entry_glyphs::entryWidth(entries[1], columns));
    // Every digit takes one width: the n-th digit of every number stands at the same place.
    const auto& ones = entries[0].fields[0].glyphs;
    const auto& eights = entries[1].fields[0].glyphs;
    // One digit's width: the eleven-digit number's width divided by 11.
    const qreal digit = entries[0].fields[0].width / 11;
    for (int i = 1; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(ones[i].pen.x() - ones[0].pen.x(), i * digit) << i;
        if (i > 1) {
            // The eights are measured from the second glyph, the first 8, because the number
            // begins with a 1.
            EXPECT_DOUBLE_EQ(eights[i].pen.x() - eights[1].pen.x(), (i - 1) * digit) << i;
        }
    }
}
