/*
 * Checks the start window's recent-events list: how existing and missing folders are shown, which
 * buttons each selection enables, removal by button and by the Delete key with the stored list
 * following, and the three ways to open the selected event. Each test makes its folders through
 * the StartWindowTest fixture and passes the recent order to open().
 */
#include "start_window_fixture.h"

#include <QTest>

// The first row starts selected; a missing folder gets a marker suffix and a different text
// colour.
TEST_F(StartWindowTest, ShowsTheRecentEventsWithTheLastSelectedAndGoneFoldersMarked) {
    const QString latest = makeEvent("年会2026");
    const QString older = makeEvent("年会2025");
    const QString gone = goneFolder("已删除的活动");
    StartWindow& window = open({latest, older, gone});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sortilo — 选择活动"));
    EXPECT_EQ(itemTexts(), QStringList({"年会2026", "年会2025", "已删除的活动（文件夹不存在）"}));
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(label("标签_活动名称"), QStringLiteral("年会2026"));
    EXPECT_EQ(label("标签_活动路径"), latest);
    EXPECT_TRUE(button("按钮_打开")->isEnabled());

    // End moves to the last row, the missing folder.
    QTest::keyClick(list(), Qt::Key_End);
    EXPECT_EQ(label("标签_活动名称"), QStringLiteral("已删除的活动"));
    EXPECT_EQ(label("标签_活动路径"), gone + QStringLiteral("（文件夹不存在）"));
    // Open is disabled for a missing folder, but Remove still works.
    EXPECT_FALSE(button("按钮_打开")->isEnabled());
    EXPECT_TRUE(button("按钮_移除")->isEnabled());
    EXPECT_NE(list()->item(2)->foreground().color(), list()->item(1)->foreground().color());
}

TEST_F(StartWindowTest, GoneFoldersAreRemovedByButtonOrDeleteKeyAndStayRemoved) {
    const QString kept = makeEvent("年会");
    StartWindow& window = open({goneFolder("旧1"), kept, goneFolder("旧2")});

    // Opening a gone folder only says so.
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("活动文件夹不存在：")));
    EXPECT_TRUE(dialogs.messages[0].text.contains(goneFolder("旧1")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(accepted());

    // Remove acts on the current row, the first one.
    QTest::mouseClick(button("按钮_移除"), Qt::LeftButton);
    EXPECT_EQ(itemTexts(), QStringList({"年会", "旧2（文件夹不存在）"}));
    QTest::keyClick(list(), Qt::Key_End);
    // The Delete key removes the last row, the second missing folder.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(itemTexts(), QStringList({"年会"}));
    // The stored list is updated as soon as each row is removed.
    EXPECT_EQ(storedRecent(), QStringList({kept}));
    EXPECT_EQ(label("标签_活动名称"), QStringLiteral("年会"));

    // The last one too: the window then says there is none.
    QTest::mouseClick(button("按钮_移除"), Qt::LeftButton);
    EXPECT_EQ(list()->count(), 0);
    // With the list empty, a placeholder label shows and both buttons are disabled.
    EXPECT_EQ(label("标签_活动名称"), QStringLiteral("还没有最近的活动"));
    EXPECT_FALSE(button("按钮_打开")->isEnabled());
    EXPECT_FALSE(button("按钮_移除")->isEnabled());
    EXPECT_TRUE(storedRecent().isEmpty());
}

TEST_F(StartWindowTest, EnterDoubleClickOrTheOpenButtonOpenTheSelectedEventAndPutItFirst) {
    enum class Way { Enter, DoubleClick, Button };
    // Each way makes fresh folders and a fresh window through open().
    for (const Way way : {Way::Enter, Way::DoubleClick, Way::Button}) {
        SCOPED_TRACE(int(way));
        const QString first = makeEvent("活动甲");
        const QString second = makeEvent("活动乙");
        StartWindow& window = open({first, second});
        // Down selects the second row, so opening must pick it rather than the default first row.
        QTest::keyClick(list(), Qt::Key_Down);
        switch (way) {
        case Way::Enter:
            QTest::keyClick(list(), Qt::Key_Return);
            break;
        case Way::DoubleClick: {
            const QPoint centre = list()->visualItemRect(list()->item(1)).center();
            // A single click selects the row before the double click at its centre.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centre);
            break;
        }
        case Way::Button:
            QTest::mouseClick(button("按钮_打开"), Qt::LeftButton);
            break;
        }
        EXPECT_TRUE(accepted());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.chosenFolder(), second);
        // The opened event moves to the front of the stored list.
        EXPECT_EQ(storedRecent(), QStringList({second, first}));
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}
