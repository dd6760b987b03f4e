/*
 * Covers the picture column of the panel. Each level has a browse button that asks the dialog
 * service for a .jpg file and copies it over that level's picture in the event folder. It also has
 * a clear button that deletes the picture without a message, and an indicator whose caption shows
 * whether the file exists. The fake dialogs return queued answers, where nullopt means the
 * operator cancelled. The tests check that a file which is not a picture is refused with a message
 * and leaves the old picture as it was, that a missing picture folder is created, and that the
 * indicator follows changes made to the files from outside.
 */
#include "panel_fixture.h"
#include "support/gui/test_pictures.h"

#include <QFile>

namespace {
// The filter string the panel passes to the file dialog on every browse.
const QString kFilter = QStringLiteral("图形文件(*.jpg)|*.jpg");
}

TEST_F(PanelTest, BrowseCopiesTheChosenFileOverTheLevelsPicture) {
    const QByteArray picture = pictureBytes(8, 8, Qt::red);
    temp.writeFile("/chosen/prize.jpg", picture);
    temp.writeFile("\\奖品图片\\5.jpg", "old picture");
    fakes->dialogs.fileAnswers.push_back(temp.path("/chosen/prize.jpg"));
    QTest::mouseClick(button("按钮_奖项5浏览"), Qt::LeftButton);
    EXPECT_EQ(fakes->dialogs.fileFilters, QStringList{kFilter});
    EXPECT_EQ(temp.readFile("\\奖品图片\\5.jpg"), picture);
    // The chosen source file is copied, not moved; it stays unchanged.
    EXPECT_EQ(temp.readFile("/chosen/prize.jpg"), picture);
    EXPECT_TRUE(fakes->dialogs.messages.isEmpty());
    // The indicator caption for a level that has a picture.
    EXPECT_EQ(button("按钮_奖项5浏览")->text(), QStringLiteral("《有"));
}

TEST_F(PanelTest, CancellingTheFileChoiceCopiesNothing) {
    fakes->dialogs.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(button("按钮_奖项2浏览"), Qt::LeftButton);
    EXPECT_EQ(fakes->dialogs.fileFilters, QStringList{kFilter});
    EXPECT_FALSE(temp.exists("\\奖品图片\\2.jpg"));
    // With nothing chosen, no picture is created and the indicator keeps its no-picture caption.
    EXPECT_EQ(button("按钮_奖项2浏览")->text(), QStringLiteral("《无"));
}

TEST_F(PanelTest, ChoosingTheLevelsOwnPictureAgainKeepsIt) {
    temp.writeFile("\\奖品图片\\1.jpg", "same");
    fakes->dialogs.fileAnswers.push_back(temp.path("\\奖品图片\\1.jpg"));
    // Choosing the level's own picture file as the source must not truncate or change it.
    panel->choosePicture(1);
    EXPECT_EQ(temp.readFile("\\奖品图片\\1.jpg"), QByteArray("same"));
}

TEST_F(PanelTest, BrowseMakesAMissingPictureFolder) {
    temp.writeFile("/a.jpg", pictureBytes(4, 4, Qt::blue, "PNG"));
    fakes->dialogs.fileAnswers.push_back(temp.path("/a.jpg"));
    // The picture folder does not exist beforehand, so browsing creates it before copying. A PNG
    // is accepted even though the target is named .jpg, and its bytes are copied unchanged.
    panel->choosePicture(8);
    EXPECT_EQ(temp.readFile("\\奖品图片\\8.jpg"), pictureBytes(4, 4, Qt::blue, "PNG"));
}

TEST_F(PanelTest, AFileThatIsNoPictureIsRefusedAndTheOldPictureStays) {
    struct Case {
        const char* name;
        QByteArray bytes; // empty: the file vanished before it was read
    };
    temp.writeFile("\\奖品图片\\4.jpg", pictureBytes(8, 8, Qt::green));
    const QByteArray old = temp.readFile("\\奖品图片\\4.jpg");
    for (const Case& c :
         {Case{"/名单.jpg", QByteArray("PK\x03\x04 a workbook", 15)},
          Case{"/文本.jpg", QByteArray("13800000001\r\n")}, Case{"/vanished.jpg", QByteArray()}}) {
        // The messages are cleared on each pass so that the single-message check applies to this
        // case alone.
        fakes->dialogs.messages.clear();
        if (!c.bytes.isEmpty())
            temp.writeFile(QString::fromUtf8(c.name), c.bytes);
        fakes->dialogs.fileAnswers.push_back(temp.path(QString::fromUtf8(c.name)));
        panel->choosePicture(4);
        ASSERT_EQ(fakes->dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(fakes->dialogs.messages[0].text.contains(QStringLiteral("不是可以显示的图片")));
        EXPECT_EQ(temp.readFile("\\奖品图片\\4.jpg"), old) << c.name;
    }
}

TEST_F(PanelTest, ClearDeletesThePictureSilently) {
    temp.writeFile("\\奖品图片\\6.jpg", "x");
    // The buttons whose names end in "1" are the clear buttons; the ones without the suffix are
    // browse buttons that also show the indicator.
    QTest::mouseClick(button("按钮_奖项6浏览1"), Qt::LeftButton);
    EXPECT_FALSE(temp.exists("\\奖品图片\\6.jpg"));
    EXPECT_EQ(button("按钮_奖项6浏览")->text(), QStringLiteral("《无"));
    // Clearing a level without a picture does nothing visible.
    QTest::mouseClick(button("按钮_奖项7浏览1"), Qt::LeftButton);
    EXPECT_EQ(button("按钮_奖项7浏览")->text(), QStringLiteral("《无"));
    EXPECT_TRUE(fakes->dialogs.messages.isEmpty());
}

TEST_F(PanelTest, IndicatorFollowsFilesChangedBehindThePanelsBack) {
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(button("按钮_奖项" + QString::number(level) + "浏览")->text(),
                  QStringLiteral("《无"));
    temp.writeFile("\\奖品图片\\2.jpg", "x");
    // The indicator is updated by polling, so a file written or removed outside the panel is
    // reflected within 400 ms.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return button("按钮_奖项2浏览")->text() == QStringLiteral("《有"); }, 400));
    ASSERT_TRUE(QFile::remove(temp.path("\\奖品图片\\2.jpg")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return button("按钮_奖项2浏览")->text() == QStringLiteral("《无"); }, 400));
    EXPECT_EQ(button("按钮_奖项1浏览")->text(), QStringLiteral("《无"));
}
