/*
 * GUI tests of the appearance commands on the draw window's popup menu, built on CommandsTest.
 * Each test queues answers in the fake dialogs, triggers a PopupMenu entry or clicks a check box,
 * and then checks the window, the files in the event folder, the stored config keys and the
 * messages shown. Pictures and music are picked from a separate temporary folder and copied into
 * the event folder. A cancelled dialog is queued as std::nullopt.
 */
#include "platform/event_files.h"
#include "platform/ui/colorref.h"
#include "platform/ui/image_button.h"
#include "presentation/ui/celebration_controller.h"
#include "settings/ui/appearance_controller.h"
#include "settings/ui/prize_panel_controller.h"
#include "support/gui/commands_fixture.h"
#include "support/gui/test_pictures.h"
#include "support/gui/widgets.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

class AppearanceTest : public CommandsTest {
  protected:
    // A file outside the event folder, as the operator picks it in the file dialog.
    QString outsideFile(const QString& name, const QByteArray& bytes) {
        // The file is written to outside, a QTemporaryDir apart from the event folder, so the
        // tests can see a copy being made.
        const QString path = outside.filePath(name);
        QFile file(path);
        // A failed open is only recorded as a failure, and the path is returned anyway.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    void click(const char* checkBoxName) {
        auto* box = control<QCheckBox>(window(), checkBoxName);
        ASSERT_NE(box, nullptr) << checkBoxName;
        // The click lands 6 pixels in from the left edge at mid height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // This is the folder outsideFile writes to.
    QTemporaryDir outside;
};

TEST_F(AppearanceTest, ChangingTheBackgroundCopiesThePictureAndShowsIt) {
    const QByteArray picture = pictureBytes(8, 6, Qt::blue);
    // fileAnswers are used up in order, one per file dialog opened.
    dialogs().fileAnswers.push_back(outsideFile(QStringLiteral("舞台.jpg"), picture));
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::changeBackground));

    EXPECT_EQ(dialogs().fileFilters, QStringList{QStringLiteral("图形文件(*.jpg)|*.jpg")});
    // The stored background equals the picked file byte for byte.
    EXPECT_EQ(f.folder.readFile(event_files::background()), picture);
    EXPECT_TRUE(window().hasBackgroundPicture());
    EXPECT_EQ(window().backgroundPictureData(), picture);
    EXPECT_TRUE(dialogs().messages.isEmpty());
}

TEST_F(AppearanceTest, ACancelledOrUnreadablePictureKeepsTheBackground) {
    const QByteArray picture = pictureBytes(8, 6, Qt::green);
    f.folder.writeFile(event_files::background(), picture);
    window().setBackgroundPicture(picture);

    // The first trigger is cancelled and the second picks a file that is not a picture. Both leave
    // the file and the window as they were, and only the unreadable file produces a message, which
    // names it.
    dialogs().fileAnswers.push_back(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::changeBackground));
    dialogs().fileAnswers.push_back(outsideFile(QStringLiteral("坏.jpg"), "not a picture"));
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::changeBackground));

    EXPECT_EQ(f.folder.readFile(event_files::background()), picture);
    EXPECT_EQ(window().backgroundPictureData(), picture);
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_TRUE(dialogs().messages[0].text.contains(QStringLiteral("坏.jpg")));
}

TEST_F(AppearanceTest, RemovingTheBackgroundDeletesTheFileQuietly) {
    const QByteArray picture = pictureBytes(8, 6, Qt::blue);
    f.folder.writeFile(event_files::background(), picture);
    window().setBackgroundPicture(picture);

    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::removeBackground));
    EXPECT_FALSE(f.folder.exists(event_files::background()));
    EXPECT_FALSE(window().hasBackgroundPicture());
    trigger(&PopupMenu::removeBackground); // no picture left: still nothing to report
    EXPECT_FALSE(window().hasBackgroundPicture());
    EXPECT_TRUE(dialogs().messages.isEmpty());
}

TEST_F(AppearanceTest, APlainColourIsShownAndStored) {
    // The value holds red in its low byte, then green: 0xFF red and 0x80 green show as QColor(255,
    // 128, 0).
    const quint32 orange = 0x000080FF;
    dialogs().colourAnswers.push_back(orange);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::backgroundColour));
    EXPECT_EQ(dialogs().colourInitials, QVector<quint32>{0x000000FF}); // the designed red
    EXPECT_EQ(window().backgroundColour(), QColor(255, 128, 0));
    // The key stores the raw value as decimal text.
    EXPECT_EQ(stored(keys::kWindowBackground), QString::number(orange));

    // A cancelled colour dialog changes neither the shown colour nor the stored key.
    dialogs().colourAnswers.push_back(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::backgroundColour));
    EXPECT_EQ(window().backgroundColour(), QColor(255, 128, 0));
    EXPECT_EQ(stored(keys::kWindowBackground), QString::number(orange));
}

TEST_F(AppearanceTest, ChangingTheMusicMakesTheFolderEvenWhenCancelled) {
    dialogs().fileAnswers.push_back(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::changeMusic));
    // The sounds folder is made even though the dialog was cancelled, while no music file is
    // written.
    EXPECT_TRUE(QFileInfo(f.folder.path(event_files::soundsFolder())).isDir());
    EXPECT_FALSE(f.folder.exists(event_files::backgroundMusic()));
    EXPECT_EQ(dialogs().fileFilters, QStringList{QStringLiteral("音乐文件(*.mp3)|*.mp3")});

    const QByteArray tune("ID3 a tune, byte for byte");
    dialogs().fileAnswers.push_back(outsideFile(QStringLiteral("新年.mp3"), tune));
    trigger(&PopupMenu::changeMusic); // the folder exists now: no complaint
    EXPECT_EQ(f.folder.readFile(event_files::backgroundMusic()), tune);
    // Changing the music makes no calls to the fake sound service.
    EXPECT_TRUE(f.fakes.sound.calls.isEmpty());
    EXPECT_TRUE(dialogs().messages.isEmpty());
}

TEST_F(AppearanceTest, TheMusicSwitchMovesTheCheckMarkAndIsStored) {
    QAction* on = window().menu().musicOn;
    // The two actions act as a pair: triggering one unchecks the other, and kBackgroundMusic
    // stores 真 or 假 to match.
    QAction* off = window().menu().musicOff;
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::musicOff));
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(off->isChecked());
    EXPECT_EQ(stored(keys::kBackgroundMusic), QStringLiteral("假"));
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::musicOn));
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    EXPECT_EQ(stored(keys::kBackgroundMusic), QStringLiteral("真"));
    trigger(&PopupMenu::musicOn); // again: stays on
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(stored(keys::kBackgroundMusic), QStringLiteral("真"));
}

TEST_F(AppearanceTest, MinimiseMinimisesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::minimise));
    EXPECT_TRUE(window().isMinimized());
}

TEST_F(AppearanceTest, HidingTheButtonsTakesEffectAtOnce) {
    ASSERT_NO_FATAL_FAILURE(click("选择框_不显示按钮"));
    // Hidden buttons get height 0 and come back at 70. The key is stored at once, with no separate
    // save.
    EXPECT_EQ(window().startButton()->height(), 0);
    EXPECT_EQ(window().stopButton()->height(), 0);
    EXPECT_EQ(stored(keys::kHideButtons), QStringLiteral("真"));
    ASSERT_NO_FATAL_FAILURE(click("选择框_不显示按钮"));
    EXPECT_EQ(window().startButton()->height(), 70);
    EXPECT_EQ(window().stopButton()->height(), 70);
    EXPECT_EQ(stored(keys::kHideButtons), QStringLiteral("假"));
}

TEST_F(AppearanceTest, TheEffectsBoxClosesTheFireworksEitherWay) {
    CelebrationController& celebration = program().celebration();
    // A 60-second duration keeps the show running through the clicks, so only the check box can
    // close it.
    celebration.setDurationMs(60000);

    celebration.celebrate();
    ASSERT_TRUE(celebration.isShowing());
    click("选择框_禁用特效"); // ticked
    EXPECT_FALSE(celebration.isShowing());
    EXPECT_EQ(stored(keys::kDisableEffects), QStringLiteral("真"));

    // Effects back on, then a show while the box is about to be unticked.
    program().prizeSettings().setFlag(PrizeSettings::Flag::DisableEffects, false);
    celebration.celebrate();
    ASSERT_TRUE(celebration.isShowing());
    // Setting the flag in the model first makes the next click untick the box, and unticking also
    // closes the show.
    program().prizeSettings().setFlag(PrizeSettings::Flag::DisableEffects, true);
    click("选择框_禁用特效"); // unticked
    EXPECT_FALSE(celebration.isShowing());
    EXPECT_EQ(stored(keys::kDisableEffects), QStringLiteral("假"));
}
