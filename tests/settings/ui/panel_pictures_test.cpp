#include "panel_fixture.h"

#include <QFile>

namespace {
const QString kFilter = QStringLiteral("图形文件(*.jpg)|*.jpg");
}

TEST_F(PanelTest, BrowseCopiesTheChosenFileOverTheLevelsPicture) {
    temp.writeFile("/chosen/prize.jpg", "new picture");
    temp.writeFile("\\奖品图片\\5.jpg", "old picture");
    fakes->dialogs.fileAnswers.push_back(temp.path("/chosen/prize.jpg"));
    QTest::mouseClick(button("按钮_奖项5浏览"), Qt::LeftButton);
    EXPECT_EQ(fakes->dialogs.fileFilters, QStringList{kFilter});
    EXPECT_EQ(temp.readFile("\\奖品图片\\5.jpg"), QByteArray("new picture"));
    EXPECT_EQ(temp.readFile("/chosen/prize.jpg"), QByteArray("new picture"));
    EXPECT_TRUE(fakes->dialogs.messages.isEmpty());
    EXPECT_EQ(button("按钮_奖项5浏览")->text(), QStringLiteral("《有"));
}

TEST_F(PanelTest, CancellingTheFileChoiceCopiesNothing) {
    fakes->dialogs.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(button("按钮_奖项2浏览"), Qt::LeftButton);
    EXPECT_EQ(fakes->dialogs.fileFilters, QStringList{kFilter});
    EXPECT_FALSE(temp.exists("\\奖品图片\\2.jpg"));
    EXPECT_EQ(button("按钮_奖项2浏览")->text(), QStringLiteral("《无"));
}

TEST_F(PanelTest, ChoosingTheLevelsOwnPictureAgainKeepsIt) {
    temp.writeFile("\\奖品图片\\1.jpg", "same");
    fakes->dialogs.fileAnswers.push_back(temp.path("\\奖品图片\\1.jpg"));
    panel->choosePicture(1);
    EXPECT_EQ(temp.readFile("\\奖品图片\\1.jpg"), QByteArray("same"));
}

TEST_F(PanelTest, BrowseMakesAMissingPictureFolder) {
    temp.writeFile("/a.jpg", "a");
    fakes->dialogs.fileAnswers.push_back(temp.path("/a.jpg"));
    panel->choosePicture(8);
    EXPECT_EQ(temp.readFile("\\奖品图片\\8.jpg"), QByteArray("a"));
}

TEST_F(PanelTest, AFailedCopyIsReported) {
    fakes->dialogs.fileAnswers.push_back(temp.path("/vanished.jpg"));
    panel->choosePicture(4);
    ASSERT_EQ(fakes->dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes->dialogs.messages[0].text.contains(QStringLiteral("4.jpg")));
    EXPECT_FALSE(temp.exists("\\奖品图片\\4.jpg"));
}

TEST_F(PanelTest, ClearDeletesThePictureSilently) {
    temp.writeFile("\\奖品图片\\6.jpg", "x");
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
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return button("按钮_奖项2浏览")->text() == QStringLiteral("《有"); }, 400));
    ASSERT_TRUE(QFile::remove(temp.path("\\奖品图片\\2.jpg")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return button("按钮_奖项2浏览")->text() == QStringLiteral("《无"); }, 400));
    EXPECT_EQ(button("按钮_奖项1浏览")->text(), QStringLiteral("《无"));
}
