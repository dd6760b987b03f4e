/*
 * Checks, for several winner counts in column and row display, that the fireworks after a draw
 * stay off every winner cell and off the congratulation text. The sparks must still reach the
 * screen's top corners.
 */
#include "draw_fixture.h"
#include "presentation/ui/celebration_overlay.h"
#include "stage/ui/winners_label.h"

#include <QStyle>

namespace {
// perDraw is text because writeEvent takes a level's fields as strings; it is also the number of
// cells the test expects.
struct Case {
    const char* perDraw;
    bool rowMode;
};
} // namespace

class FireworksOverNamesTest : public DrawTest, public ::testing::WithParamInterface<Case> {};

// The fireworks after a draw fill the screen but never the winners' names or the
// congratulation line.
TEST_P(FireworksOverNamesTest, LeaveEveryWinnerAndTheCongratulationReadable) {
    const Case c = GetParam();
    writeEvent(numberedList(60), {{"一等奖", "60", c.perDraw}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    settings().setFlag(PrizeSettings::Flag::RowMode, c.rowMode);
    CelebrationController& celebration = f.program().celebration();
    // This is long enough that the show is still running when the sparks are measured.
    celebration.setDurationMs(60000);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    ASSERT_TRUE(celebration.isShowing());
    CelebrationOverlay* overlay = celebration.overlay();
    // Thirty frames of 1/60 s, half a second of animation, let the sparks spread before the check.
    for (int frame = 0; frame < 30; ++frame)
        overlay->advanceFrame(1.0 / 60);

    const WinnersLabel* winners = window().winnersLabel();
    ASSERT_NE(winners, nullptr);
    const QVector<QRect> cells = winners->arrangement().cells;
    EXPECT_EQ(cells.size(), QString(c.perDraw).toInt());
    const QRegion sparks = overlay->sparkArea();
    for (const QRect& cell : cells)
        EXPECT_FALSE(sparks.intersects(cell.translated(winners->pos()))) << cell.x();
    const TransparentLabel* congrats = window().congratsLabel();
    const QRect line = congrats->fontMetrics().boundingRect(congrats->text());
    // Only the painted text must stay free, aligned inside the label as the label aligns it, not
    // the label's whole width.
    const QRect shown = QStyle::alignedRect(Qt::LeftToRight, congrats->alignment(), line.size(),
                                            congrats->geometry());
    EXPECT_FALSE(sparks.intersects(shown));
    // Elsewhere the sparks are free: the top corners of the screen.
    EXPECT_TRUE(sparks.contains(QPoint(2, 2)));
    EXPECT_TRUE(sparks.contains(QPoint(window().width() - 3, 2)));
    // Ends the minute-long show before the fixture is torn down.
    celebration.cancel();
}

INSTANTIATE_TEST_SUITE_P(WinnersPerDraw, FireworksOverNamesTest,
                         ::testing::Values(Case{"1", false}, Case{"10", false}, Case{"40", false},
                                           Case{"40", true}, Case{"50", true}));
