/*
 * Tests what choosing a level does on the stage. It covers the level's picture, name and progress
 * line, the next winner number and quota, and focus moving to the start button. It also checks how
 * the selector handles typed text that names no level. Last, it checks that a results file that
 * cannot be written is reported once, while the winners stay in the engine's buffer and reach the
 * file on a later draw.
 */
#include "draw/ui/level_choice_controller.h"
#include "draw_fixture.h"
#include "stage/ui/prize_picture_box.h"
#include "support/gui/test_pictures.h"
#include "support/read_only_folder.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>

TEST_F(DrawTest, ChoosingALevelShowsItsPictureNameAndProgress) {
    writeEvent(numberedList(10), {{"特等奖", "1", "1"}, {"一等奖", "10", "2"}});
    // The picture file 2.jpg belongs to the second level row, 一等奖; 特等奖 has no picture.
    f.folder.writeFile(QStringLiteral("\\奖品图片\\2.jpg"), pictureBytes(40, 30, Qt::red));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // Three winners are already drawn at level 2, so its next winner number is 4.
    engine().state().setDrawnCount(2, 3);
    PrizePictureBox* picture = window().prizePicture();
    TransparentLabel* prizeName = window().prizeNameLabel();
    // The selector holds focus beforehand, so the move to the start button can be seen.
    window().levelSelector()->setFocus();

    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    EXPECT_TRUE(window().startButton()->hasFocus());
    EXPECT_EQ(engine().state().nextWinnerNumber(), 4);
    EXPECT_EQ(engine().state().currentQuota(), 10);
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("一等奖 已抽取3名"));
    // 176 is 11 × 16: a progress line's width is 11 per unit of text length, the rule
    // AnnouncementTextsAfterADraw checks.
    EXPECT_EQ(window().progressLabel()->width(), 176);
    EXPECT_EQ(prizeName->text(), QStringLiteral("一等奖"));
    EXPECT_EQ(picture->pictureBytes(), pictureBytes(40, 30, Qt::red));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(prizeName->isVisible());

    // A level without a picture hides the picture and the name; the progress line tells of
    // the level now chosen, not of the one before.
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    // With no picture file, the box is emptied and hidden, and the name label is hidden although
    // its text still changes.
    EXPECT_TRUE(picture->pictureBytes().isEmpty());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(prizeName->isVisible());
    EXPECT_EQ(prizeName->text(), QStringLiteral("特等奖"));
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("特等奖 已抽取0名"));
    EXPECT_EQ(engine().state().nextWinnerNumber(), 1);
    // A missing picture raises no message.
    EXPECT_TRUE(f.fakes.dialogs.messages.isEmpty());
}

TEST_F(DrawTest, TypingIntoTheSelectorSelectsAtTheFirstCharacter) {
    writeEvent(numberedList(10), {{"特等奖", "1", "1"}, {"一等奖", "10", "2"}});
    f.folder.writeFile(QStringLiteral("\\奖品图片\\2.jpg"), pictureBytes(40, 30, Qt::red));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
    ASSERT_TRUE(window().prizePicture()->isVisible());

    // A typed text that names no level keeps the picture bytes and the quota.
    QLineEdit* edit = window().levelSelector()->lineEdit();
    edit->setFocus();
    // Moves the cursor to the end without selecting, so the x is appended to 一等奖.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_TRUE(window().startButton()->hasFocus());
    // The name label shows the typed text as it stands, while the picture and quota stay those of
    // 一等奖.
    EXPECT_EQ(window().prizeNameLabel()->text(), QStringLiteral("一等奖x"));
    EXPECT_EQ(window().prizePicture()->pictureBytes(), pictureBytes(40, 30, Qt::red));
    EXPECT_TRUE(window().prizePicture()->isVisible());
    EXPECT_EQ(engine().state().currentQuota(), 10);
    // The next winner number is 1; it does not carry over from the earlier level's count.
    EXPECT_EQ(engine().state().nextWinnerNumber(), 1);

    // Such a level rolls and picks nobody.
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    // Nobody is picked and the pool keeps all ten entries, yet the end sound still plays once.
    EXPECT_TRUE(winnersText().isEmpty());
    EXPECT_EQ(engine().pool().count(), 10);
    EXPECT_EQ(soundCalls(QStringLiteral("结束.mp3"), 1), 1);
}

TEST_F(DrawTest, AResultsFileThatCannotBeWrittenIsReportedOnceAndNothingIsLost) {
    writeEvent(numberedList(20), {{"特等奖", "10", "3"}});
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("特等奖")));
    // Queues the answer to the failure message box in advance.
    f.fakes.dialogs.messageAnswers.push_back(msgbox::Answer::Ok);
    {
        ReadOnlyFolder readOnly(f.folder.dir());
        // Some systems cannot make a folder read-only; there the test is skipped rather than
        // failed.
        if (!readOnly.active())
            GTEST_SKIP() << "cannot make a folder read-only here";
        // The folder is read-only only inside this block, so the later draw can write again.
        ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    }
    // One message for the draw, after its winners were shown, with the file and the reason.
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    const FakeDialogs::Message& message = f.fakes.dialogs.messages[0];
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("抽奖结果无法保存到文件：")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("抽奖结果.txt")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("没有写入权限")))
        << message.text.toStdString();
    EXPECT_EQ(message.caption, QStringLiteral("抽奖结果保存失败"));
    EXPECT_EQ(message.style, msgbox::kOkWarning);
    EXPECT_EQ(winnersText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 3);
    EXPECT_FALSE(f.folder.exists(QStringLiteral("\\抽奖结果.txt")));
    // The three unwritten lines stay in the engine's buffer.
    EXPECT_EQ(engine().results().buffer().count("\r\n"), 3);

    // The next winner's write carries the earlier ones.
    ASSERT_TRUE(waitForState(DrawCycle::State::Idle));
    ASSERT_NO_FATAL_FAILURE(drawWithSpace());
    EXPECT_EQ(f.fakes.dialogs.messages.size(), 1);
    // The second draw writes the whole buffer: the three earlier lines plus three new ones.
    EXPECT_EQ(resultsFile().count("\r\n"), 6);
    EXPECT_EQ(resultsFile(), engine().results().buffer());
}
