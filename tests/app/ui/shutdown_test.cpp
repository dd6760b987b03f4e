/*
 * Checks what closing the lottery window does with each answer to the exit question: Cancel, No
 * and Yes, plus a save that fails. The fixture starts on a ten-name list with one level of three
 * places, drawn two at a time. Each test draws through the engine and queues the dialog answers
 * before it closes the window or triggers the menu's exit entry. It then reads back the stored
 * configuration, the progress file in the event folder and the exit codes that the fake shell
 * recorded. Saved progress is checked by destroying the program, starting it again and answering
 * the resume question with Yes.
 */
#include "config/config_file.h"
#include "config/config_keys.h"
#include "lifecycle_fixture.h"
#include "platform/dialogs.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/level_selector.h"
#include "support/read_only_folder.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// Compared in full, so a change to the leading spaces or to the CRLF pairs between the lines fails
// the tests that ask this question.
const QString kExitQuestion = "    您希望退出软件，并保存当前抽奖进度吗？\r\n\r\n"
                              "    选择 【是】 保存当前抽奖进度并退出\r\n\r\n"
                              "    选择 【否】 不保存直接退出\r\n\r\n"
                              "    选择 【取消】 则返回软件";
} // namespace

class ShutdownTest : public LifecycleTest {
  protected:
    void SetUp() override {
        writeList(numbered("员工", 10));
        // Three places taken two at a time leave one place after the first draw, which the resume
        // test then draws.
        writeConfig({"[zbt]", "特等奖=特等奖", "特等奖人数=3", "特等奖一次抽取人数=2"});
        ASSERT_TRUE(start());
        window().show();
        // The window is shown and exposed first, so each close() acts on a visible window whose
        // visibility can be checked afterwards.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    // The window's close button.
    void closeWindow(msgbox::Answer answer) {
        // The answer is queued before close() because the fake dialogs use queued answers in order
        // as questions come. The failed-save test queues Yes and then Ok for its two dialogs.
        f.fakes.dialogs.messageAnswers.push_back(answer);
        window().close();
    }
    // Raw bytes of the key in the running program's configuration; a key that was never written
    // reads back empty, as the No test expects for the drawn count.
    QByteArray stored(const ConfigKey& key) { return f.program().config().read(key); }
};

// Cancel keeps the program running, but the masking settings, screen size and control positions
// are still written. The pool, the drawn count and the progress file stay as they were.
TEST_F(ShutdownTest, CancelWritesMaskingAndKeepsTheDrawAsItWas) {
    drawThroughEngine("特等奖");
    const QStringList poolBefore = pool();
    find<QCheckBox>("选择框_屏蔽")->setChecked(true);
    find<QLineEdit>("编辑框_屏蔽左")->setText("3");
    find<QLineEdit>("编辑框_屏蔽字符")->setText("**");

    closeWindow(msgbox::Answer::Cancel);

    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    const FakeDialogs::Message& asked = f.fakes.dialogs.messages.first();
    EXPECT_EQ(asked.text, kExitQuestion);
    EXPECT_EQ(asked.caption, "退出是否保存进度？");
    EXPECT_EQ(asked.style, msgbox::kYesNoCancelQuestion);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(f.fakes.shell.exitCodes.isEmpty());
    EXPECT_EQ(stored(keys::kMaskEnabled), codec::cp("真"));
    EXPECT_EQ(stored(keys::kMaskLeft), "3");
    // The right-hand masking box was not edited, so its start-up default of 7 is what gets stored.
    EXPECT_EQ(stored(keys::kMaskRight), "7");
    EXPECT_EQ(stored(keys::kMaskChars), "**");
    // The screen size is stored with the positions so a later start can scale them, as the
    // start-up test with a doubled screen shows.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(stored(keys::kScreenWidth), QByteArray::number(screen.width()));
    EXPECT_EQ(stored(keys::kScreenHeight), QByteArray::number(screen.height()));
    EXPECT_EQ(stored(keys::kMainTitlePos.left), QByteArray::number(window().mainTitle()->x()));
    EXPECT_EQ(stored(keys::kLevelSelectorPos.top),
              QByteArray::number(window().levelSelector()->y()));
    EXPECT_EQ(pool(), poolBefore);
    EXPECT_EQ(engine().state().drawnCount(1), 2);
    EXPECT_FALSE(f.folder.exists("\\进度.txt"));
}

// No exits at once with code 0 after the one question, leaving masking at its stored default 假 and
// writing no drawn count.
TEST_F(ShutdownTest, NoEndsAtOnceWithoutWritingProgress) {
    drawThroughEngine("特等奖");
    closeWindow(msgbox::Answer::No);
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>({0}));
    EXPECT_EQ(f.fakes.dialogs.messages.size(), 1);
    EXPECT_FALSE(f.folder.exists("\\进度.txt"));
    EXPECT_TRUE(stored(keys::kDrawnCount[0]).isEmpty());
    EXPECT_EQ(stored(keys::kMaskEnabled), codec::cp("假"));
}

// The same answers queue is reset between the two triggers: Cancel leaves the window up, then No
// ends the program.
TEST_F(ShutdownTest, TheExitEntryOfTheMenuAsksTheSameQuestion) {
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Cancel};
    window().menu().exit->trigger();
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(f.fakes.dialogs.messages.first().text, kExitQuestion);
    EXPECT_TRUE(window().isVisible());

    f.fakes.dialogs.messageAnswers = {msgbox::Answer::No};
    window().menu().exit->trigger();
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>({0}));
}

// Yes writes the pool as CRLF-terminated lines in the program's code page, stores each level's
// drawn count and confirms before exiting. After a restart, everything continues where it stopped.
TEST_F(ShutdownTest, SavedProgressContinuesWithTheSamePoolCountsResultsAndNumbers) {
    drawThroughEngine("特等奖");
    const QStringList poolAfterDraw = pool();
    const QByteArray results = engine().results().buffer();
    closeWindow(msgbox::Answer::Yes);

    ASSERT_EQ(f.fakes.dialogs.messages.size(), 2);
    EXPECT_EQ(f.fakes.dialogs.messages[1].text, "抽奖进度已保存，软件退出再运行，可以继续抽奖！");
    EXPECT_EQ(f.fakes.dialogs.messages[1].caption, "提示");
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>({0}));
    EXPECT_EQ(f.folder.readFile("\\进度.txt"),
              codec::fromUnicode(poolAfterDraw.join("\r\n") + "\r\n"));
    // kDrawnCount is indexed from 0 while drawnCount() takes level 1, so both name the first
    // level; an unused level such as the eighth is stored as 0.
    EXPECT_EQ(stored(keys::kDrawnCount[0]), "2");
    EXPECT_EQ(stored(keys::kDrawnCount[7]), "0");

    f.destroy();
    f.fakes.dialogs.messages.clear();
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(f.fakes.dialogs.messages.size(), 1); // the resume question only
    EXPECT_EQ(pool(), poolAfterDraw);
    EXPECT_EQ(drawnCounts(), (std::array<int, 8>{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(engine().results().buffer(), results);
    engine().selectLevel(codec::cp("特等奖"));
    // Numbering picks up after the two saved winners only once the level is selected again.
    EXPECT_EQ(engine().state().nextWinnerNumber(), 3);
    // The level still has its third place.
    EXPECT_EQ(drawThroughEngine("特等奖").size(), 1);
}

// Drawing both names empties the pool; the progress file is still created with zero bytes, and
// resuming from it gives an empty pool with the count 2 kept.
TEST_F(ShutdownTest, AnEmptyPoolIsSavedAsAnEmptyFileAndResumesEmpty) {
    f.destroy();
    writeList({"甲", "乙"});
    writeConfig({"[zbt]", "特等奖=特等奖", "特等奖人数=2", "特等奖一次抽取人数=2"});
    ASSERT_TRUE(start());
    drawThroughEngine("特等奖");
    ASSERT_EQ(engine().pool().count(), 0);
    closeWindow(msgbox::Answer::Yes);
    ASSERT_TRUE(f.folder.exists("\\进度.txt"));
    EXPECT_EQ(f.folder.readFile("\\进度.txt").size(), 0);

    f.destroy();
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(engine().pool().count(), 0);
    EXPECT_EQ(engine().state().drawnCount(1), 2);
}

// A read-only event folder makes the save fail. The program shows a second dialog, stays open and
// leaves the pool unchanged. The test is skipped where the folder cannot be made read-only.
TEST_F(ShutdownTest, AFailedSaveSaysWhatFailedAndKeepsTheProgramOpen) {
    drawThroughEngine("特等奖");
    const QStringList poolAfterDraw = pool();
    {
        // The guard's block ends before the checks, so the folder is writable again for the retry
        // at the end.
        ReadOnlyFolder guard(f.folder.dir());
        if (!guard.active())
            GTEST_SKIP() << "the file system cannot make the folder read-only";
        f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes, msgbox::Answer::Ok};
        window().close();
    }
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 2);
    const FakeDialogs::Message& failure = f.fakes.dialogs.messages[1];
    EXPECT_EQ(failure.caption, "保存进度失败");
    // Either the configuration file or the progress file may be the write that fails, so naming
    // either one passes.
    EXPECT_TRUE(failure.text.contains("peizhi.a") || failure.text.contains("进度.txt"))
        << failure.text.toStdString();
    EXPECT_TRUE(f.fakes.shell.exitCodes.isEmpty());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(pool(), poolAfterDraw);
    EXPECT_FALSE(f.folder.exists("\\进度.txt"));

    // Once the folder is writable again, the next exit saves.
    closeWindow(msgbox::Answer::Yes);
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>({0}));
    EXPECT_EQ(f.folder.readFile("\\进度.txt"),
              codec::fromUnicode(poolAfterDraw.join("\r\n") + "\r\n"));
}
