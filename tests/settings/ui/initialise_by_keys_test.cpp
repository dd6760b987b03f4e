/*
 * Drives 软件初始化 through the real Qt dialogs, answered by keystrokes from DialogScript. The event
 * folder holds a ten-entry list and a results file naming two winners. Each test checks the dialog
 * texts the script collected, and checks that the results file, any 初始化前 copies and the program's
 * exit are left untouched.
 */
#include "app/ui/draw_program.h"
#include "platform/text_codec.h"
#include "platform/ui/qt_dialogs.h"
#include "settings/password_store.h"
#include "stage/ui/draw_window.h"
#include "support/gui/dialog_script.h"
#include "support/gui/program_fixture.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

// "软件初始化" answered with the keyboard in the real dialogs: Enter at the question must
// never wipe an evening's results.
class InitialiseByKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 10));
        f.folder.writeFile("\\抽奖结果.txt",
                           codec::cp("员工1  ------  特等奖\r\n员工2  ------  一等奖\r\n"));
        // useDialogs comes before create, so the program is built with the real dialogs.
        f.useDialogs(dialogs);
        f.create();
        f.window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window()));
    }

    QStringList copies() const {
        // Lists the event-folder files whose names contain 初始化前, the mark the question gives for
        // copies made before a reset.
        return QDir(f.folder.dir()).entryList({QStringLiteral("*初始化前*")}, QDir::Files);
    }

    QtDialogs dialogs;
    ProgramFixture f;
};

TEST_F(InitialiseByKeysTest, EnterAtTheQuestionKeepsEverything) {
    const QByteArray results = f.folder.readFile("\\抽奖结果.txt");
    {
        DialogScript script({DialogScript::press(Qt::Key_Return)});
        f.window().menu().initialise->trigger();
        ASSERT_EQ(script.texts.size(), 1);
        // Return is the only key pressed. The question counts the two winners in the results file
        // and names the copy it would make.
        EXPECT_TRUE(script.texts[0].contains(QStringLiteral("本次活动已有 2 名中奖者")))
            << script.texts[0].toStdString();
        EXPECT_TRUE(script.texts[0].contains(QStringLiteral("抽奖结果-初始化前-")));
    }
    EXPECT_EQ(f.folder.readFile("\\抽奖结果.txt"), results);
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(f.fakes.shell.exitCodes.isEmpty());
}

TEST_F(InitialiseByKeysTest, ASetPasswordIsAskedFirstAndAWrongOneStopsTheReset) {
    // The password is stored in the program's own config, and store returns true on success.
    ASSERT_TRUE(PasswordStore(f.program().config()).store("1234"));
    {
        DialogScript script(
            {DialogScript::type(QStringLiteral("9999")), DialogScript::press(Qt::Key_Return)});
        f.window().menu().initialise->trigger();
        ASSERT_EQ(script.texts.size(), 2);
        EXPECT_EQ(script.texts[0], QStringLiteral("请输入设置密码："));
        // A wrong password ends with this second message and never reaches the question.
        EXPECT_EQ(script.texts[1], QStringLiteral("密码错误！软件没有初始化。"));
    }
    EXPECT_TRUE(f.folder.exists("\\抽奖结果.txt"));
    {
        // The right password leads to the question, which Enter answers with 取消.
        DialogScript script(
            {DialogScript::type(QStringLiteral("1234")), DialogScript::press(Qt::Key_Return)});
        f.window().menu().initialise->trigger();
        ASSERT_EQ(script.texts.size(), 2);
        // Here the second text is the question, reached only after the right password.
        EXPECT_TRUE(script.texts[1].startsWith(QStringLiteral("初始化以后界面布局")));
    }
    EXPECT_TRUE(f.folder.exists("\\抽奖结果.txt"));
    EXPECT_TRUE(f.fakes.shell.exitCodes.isEmpty());
}
