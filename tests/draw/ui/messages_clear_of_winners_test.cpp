/*
 * Builds the program with real Qt dialogs on a full-screen window and puts five names in the
 * winners label. It then raises a warning box that a scripted keypress answers. The check is that
 * the box's frame never overlaps the area where the names are drawn.
 */
#include "app/ui/draw_program.h"
#include "platform/ui/qt_dialogs.h"
#include "stage/ui/announcement_area.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/winners_label.h"
#include "support/gui/dialog_script.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// A message raised while winners are on the stage (a full disk during a draw) stands clear of
// them, so the audience keeps seeing every name.
TEST(MessagesClearOfWinnersTest, AMessageDuringTheAnnouncementLeavesTheWinnersVisible) {
    ProgramFixture f;
    f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 5));
    QtDialogs dialogs;
    f.useDialogs(dialogs);
    f.create();
    DrawWindow& window = f.window();
    // Set after create(), once the window exists.
    dialogs.setOwner(&window);
    window.setGeometry(window.screen()->geometry());
    ASSERT_TRUE(showAndActivate(window));
    WinnersLabel* winners = window.winnersLabel();
    winners->setGeometry(40, window.height() / 4, window.width() - 80, window.height() / 2);
    winners->show();
    winners->setText(QStringLiteral("员工1\r\n员工2\r\n员工3\r\n员工4\r\n员工5"));
    // Only the region the text actually covers counts; an empty region would let the check pass
    // without testing anything.
    const QRect names = announcement_area::textRegion(window).boundingRect();
    ASSERT_FALSE(names.isEmpty());
    // A dialog's frame geometry is in screen coordinates, so the names are mapped there too.
    const QRect winnersOnScreen = names.translated(window.mapToGlobal(QPoint(0, 0)));

    QRect shownAt;
    {
        // The script records where the modal box appeared, then presses Return so that messageBox
        // returns.
        DialogScript script({DialogScript::pressAfter(
            Qt::Key_Return, [&](QWidget* dialog) { shownAt = dialog->frameGeometry(); })});
        dialogs.messageBox(QStringLiteral("抽奖结果无法保存到文件：磁盘已满"), msgbox::kOkWarning,
                           QStringLiteral("抽奖结果保存失败"));
    }
    // An invalid rectangle means the script never saw the dialog.
    ASSERT_TRUE(shownAt.isValid());
    EXPECT_FALSE(shownAt.intersects(winnersOnScreen))
        << "dialog " << shownAt.x() << "," << shownAt.y() << " " << shownAt.width() << "x"
        << shownAt.height() << " over winners " << winnersOnScreen.y() << ".."
        << winnersOnScreen.bottom();
}
