/*
 * Checks moving stage controls with a left drag while exactly Ctrl is held. The drag writes the
 * control's left and top pair into the [zweizhi] section of peizhi.a at once and gives the focus
 * to the start button. Other modifiers, plain clicks and right presses move nothing and write
 * nothing. The start button, stop button and handle move as a group. The prize name keeps its
 * place above the picture. Escape during a drag puts everything back. All drags go through the
 * LayoutTest fixture's drag helper, and the file is checked with configUnicode.
 */
#include "layout_fixture.h"
#include "platform/ui/image_button.h"
#include "stage/ui/control_dragger.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/settings_frame.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Builds "left=x\r\ntop=y\r\n" so that a whole pair, in that order, can be found as one substring.
QString pairText(const char* leftKey, QPoint pos, const char* topKey) {
    return QStringLiteral("%1=%2\r\n%3=%4\r\n")
        .arg(QString::fromUtf8(leftKey))
        .arg(pos.x())
        .arg(QString::fromUtf8(topKey))
        .arg(pos.y());
}

} // namespace

TEST_F(LayoutTest, CtrlDragOfTheMainTitleWritesItsPairAtOnce) {
    QWidget* title = find("透明标签_主标题");
    const QPoint before = title->pos();
    // The focus is moved away first, so the later check shows the drag moved it back to the start
    // button.
    window().levelSelector()->setFocus();

    drag(title, {37, 21}, Qt::ControlModifier);

    EXPECT_EQ(title->pos(), before + QPoint(37, 21));
    // On disk before any exit: left, then top.
    EXPECT_TRUE(configUnicode().contains(QStringLiteral("[zweizhi]\r\n") +
                                         pairText("标签1左边", title->pos(), "标签1顶边")))
        << configUnicode().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window().startButton());
    // The settings frame stays above a label dragged across it.
    EXPECT_GT(stackIndex(window().settingsFrame()), stackIndex(title));
}

TEST_F(LayoutTest, OnlyExactlyCtrlDrags) {
    QWidget* title = find("透明标签_主标题");
    const QPoint before = title->pos();
    // Ctrl with Shift, Ctrl with Alt, Shift alone and no modifier; none of them may move the
    // title.
    for (Qt::KeyboardModifiers keys :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
          Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::NoModifier)}) {
        SCOPED_TRACE(int(keys));
        drag(title, {40, 30}, keys);
        EXPECT_EQ(title->pos(), before);
    }
    // The file does not exist before any drag, so its absence shows that no combination wrote
    // anything.
    EXPECT_FALSE(f.folder.exists("/peizhi.a"));
}

TEST_F(LayoutTest, PlainClickOnTheMainTitleOnlyMovesTheFocusToTheStartButton) {
    QWidget* title = find("透明标签_主标题");
    const QPoint before = title->pos();
    window().levelSelector()->setFocus();
    ASSERT_NE(QApplication::focusWidget(), window().startButton());

    QTest::mouseClick(title, Qt::LeftButton);

    EXPECT_EQ(QApplication::focusWidget(), window().startButton());
    EXPECT_EQ(title->pos(), before);
    EXPECT_FALSE(f.folder.exists("/peizhi.a"));
}

TEST_F(LayoutTest, RightPressStillOpensThePopupMenuWithOrWithoutCtrl) {
    int popups = 0;
    // Counts popups instead of showing a menu.
    window().setMenuPopper([&](QMenu*, const QPoint&) { ++popups; });
    QWidget* title = find("透明标签_主标题");
    const QPoint before = title->pos();
    for (Qt::KeyboardModifiers keys : {Qt::NoModifier, Qt::ControlModifier}) {
        QTest::mousePress(title, Qt::RightButton, keys);
        QTest::mouseRelease(title, Qt::RightButton, keys);
    }
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(title->pos(), before);
}

TEST_F(LayoutTest, DraggingTheHandleMovesTheStartButtonAndTheGroupFollows) {
    ImageButton* start = window().startButton();
    ImageButton* stop = window().stopButton();
    QWidget* handle = find("透明标签_按钮移动");
    // The stop button is 150 wide and the start button 199, so the stop position checks that the
    // stop's right edge meets the handle whatever its own width.
    stop->resize(150, 60); // a stop button of its own size still ends at the handle
    const QPoint startBefore = start->pos();

    drag(handle, {-120, 85}, Qt::ControlModifier);

    EXPECT_EQ(start->pos(), startBefore + QPoint(-120, 85));
    // The handle sits against the start button's right edge, level with its top.
    EXPECT_EQ(handle->pos(), QPoint(start->x() + start->width(), start->y()));
    EXPECT_EQ(stop->pos(), QPoint(handle->x() - 150, handle->y()));
    // Six keys, in the order start, stop, handle.
    EXPECT_TRUE(configUnicode().contains(
        pairText("超级按钮_开始左边", start->pos(), "超级按钮_开始顶边") +
        pairText("超级按钮_停止左边", stop->pos(), "超级按钮_停止顶边") +
        pairText("透明标签_按钮移动左边", handle->pos(), "透明标签_按钮移动顶边")))
        << configUnicode().toStdString();
}

TEST_F(LayoutTest, CtrlDragOfTheStartButtonMovesItWithoutStartingTheDraw) {
    ImageButton* start = window().startButton();
    // Counts clicked signals; a Ctrl drag must not emit one, but a plain click later must.
    QSignalSpy clicks(start, &QAbstractButton::clicked);
    const QPoint before = start->pos();

    drag(start, {50, -40}, Qt::ControlModifier);

    EXPECT_EQ(start->pos(), before + QPoint(50, -40));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(find("透明标签_按钮移动")->pos(), QPoint(start->x() + start->width(), start->y()));
    EXPECT_TRUE(
        configUnicode().contains(pairText("超级按钮_开始左边", start->pos(), "超级按钮_开始顶边")));

    // A plain click still starts the draw.
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(LayoutTest, ThePrizeNameFollowsTheDraggedPictureAndTheFocusReturnsAfterwards) {
    PrizePictureBox* picture = window().prizePicture();
    QWidget* name = window().prizeNameLabel();
    picture->show();
    name->show();
    window().levelSelector()->setFocus();
    const QPoint before = picture->pos();

    drag(picture, {200, 60}, Qt::ControlModifier);

    EXPECT_EQ(picture->pos(), before + QPoint(200, 60));
    // The name sits directly above the picture, left edges aligned.
    EXPECT_EQ(name->pos(), QPoint(picture->x(), picture->y() - name->height()));
    EXPECT_EQ(QApplication::focusWidget(), window().startButton());
    EXPECT_TRUE(configUnicode().contains(
        pairText("动画框_奖品图片左边", picture->pos(), "动画框_奖品图片顶边")));
}

TEST_F(LayoutTest, DraggingTheWinnersLabelBringsTheDrawControlsToTheFront) {
    QWidget* winners = find("透明标签_中奖人");
    // Winners is raised to the top first, so the check below shows the drag lowered it beneath the
    // draw controls.
    winners->raise();

    drag(winners, {0, -100}, Qt::ControlModifier);

    // The settings frame, the selector, the start and the stop button end on top, in this order.
    const QWidgetList expectedTop = {window().settingsFrame(), window().levelSelector(),
                                     window().startButton(), window().stopButton()};
    QList<int> order;
    for (QWidget* widget : expectedTop)
        order << stackIndex(widget);
    // Rising stack indexes: the frame lowest of the four, the stop button highest.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_GT(order.first(), stackIndex(winners));
    EXPECT_TRUE(
        configUnicode().contains(pairText("标签_中奖人左边", winners->pos(), "标签_中奖人顶边")));
}

TEST_F(LayoutTest, CtrlDragOfTheLevelSelectorsTextMovesTheSelectorWithoutOpeningItsList) {
    LevelSelector* selector = window().levelSelector();
    // One level gives the list something that could pop up.
    selector->addLevel(QStringLiteral("特等奖"));
    const QPoint before = selector->pos();

    // The drag starts on the editable text inside the combo box, but the selector itself is what
    // moves.
    drag(selector->lineEdit(), {60, -300}, Qt::ControlModifier);

    EXPECT_EQ(selector->pos(), before + QPoint(60, -300));
    EXPECT_FALSE(selector->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window().startButton());
    EXPECT_TRUE(configUnicode().contains(pairText("组合框1左边", selector->pos(), "组合框1顶边")));
}

TEST_F(LayoutTest, EachDragWritesOnlyItsOwnPair) {
    drag(find("透明标签_抽取进度"), {10, -10}, Qt::ControlModifier);
    const QString text = configUnicode();
    EXPECT_TRUE(text.contains(QStringLiteral("透明标签_抽取进度左边")));
    // The whole file holds just two '=', the dragged pair, so a drag writes no screen size and no
    // other element's keys.
    EXPECT_EQ(text.count(QLatin1Char('=')), 2) << text.toStdString();
}

TEST_F(LayoutTest, EscapeDuringADragPutsTheControlBackAndWritesNothing) {
    QWidget* handle = find("透明标签_按钮移动");
    ImageButton* start = window().startButton();
    const QPoint startBefore = start->pos();
    const QPoint handleBefore = handle->pos();
    const QPoint press = handle->rect().center();

    // Only the press carries Ctrl; the move while the button is held already carries the whole
    // group.
    QTest::mousePress(handle, Qt::LeftButton, Qt::ControlModifier, press);
    QTest::mouseMove(handle, press + QPoint(80, 80));
    ASSERT_EQ(start->pos(), startBefore + QPoint(80, 80)); // the group follows the mouse
    // Escape goes to whichever widget holds the focus during the drag.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(start->pos(), startBefore);
    EXPECT_EQ(handle->pos(), handleBefore);
    // The release after Escape must neither move the group again nor write the pair.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::ControlModifier, press + QPoint(80, 80));

    EXPECT_EQ(start->pos(), startBefore);
    EXPECT_FALSE(f.folder.exists("/peizhi.a"));
    EXPECT_FALSE(f.program().layoutController().dragger().isDragging());
}
