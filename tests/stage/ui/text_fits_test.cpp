/*
 * Checks that the main title's painted font shrinks until a long text fits the window while the
 * font set on the label stays unchanged. It also checks that the level selector widens to its
 * longest level and pushes the progress label along beside it.
 */
#include "platform/ui/transparent_label.h"
#include "stage/ui/level_selector.h"
#include "support/gui/window_fixture.h"

#include <QFontMetrics>
#include <QLineEdit>

// Texts the audience reads are never cut off: a long title shrinks to the screen, the level
// selector is as wide as its longest level.
TEST_F(WindowTest, ALongMainTitleShrinksToTheScreenAndAShortOneKeepsItsSize) {
    window->resize(1024, 768);
    TransparentLabel* title = window->mainTitle();
    title->setGeometry(24, 20, 1024, 90);
    const int designed = QFontInfo(title->font()).pixelSize();

    title->setText(QStringLiteral("某某公司二〇二六年度新春年会暨优秀员工表彰大会现场抽奖仪式"));
    const QFont painted = title->paintedFont();
    // The title starts at x 24 in a 1024-wide window, so 1000 pixels are visible.
    const int visible = window->width() - title->x();
    EXPECT_LE(QFontMetrics(painted).horizontalAdvance(title->text()), visible);
    EXPECT_LT(QFontInfo(painted).pixelSize(), designed);
    // Only the painted font shrinks; font() still reports the designed size.
    EXPECT_EQ(QFontInfo(title->font()).pixelSize(), designed) << "the chosen font stays";

    title->setText(QStringLiteral("年会抽奖"));
    // A text that fits keeps the designed pixel size.
    EXPECT_EQ(QFontInfo(title->paintedFont()).pixelSize(), designed);
}

TEST_F(WindowTest, TheLevelSelectorShowsItsLongestLevelWholeAndTheProgressLineMovesAlong) {
    LevelSelector* selector = window->levelSelector();
    QWidget* progress = window->progressLabel();
    // The selector starts left of the progress label; widening must keep that order.
    ASSERT_LE(selector->geometry().right(), progress->x()) << "designed side by side";
    for (const char* name : {"特等奖", "一等奖", "阳光普照奖"})
        selector->addLevel(QString::fromUtf8(name));
    selector->setEditText(QStringLiteral("阳光普照奖"));
    QLineEdit* edit = selector->lineEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_GE(edit->width(), QFontMetrics(edit->font()).horizontalAdvance(edit->text()));
    EXPECT_LE(selector->geometry().right(), progress->x()) << "the progress line moved along";
}
