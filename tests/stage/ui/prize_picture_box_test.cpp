/*
 * Checks PrizePictureBox: it keeps whatever bytes it is given and has a picture only when they
 * decode. It fits that picture into its size keeping the aspect ratio, centres it, and paints
 * nothing elsewhere. It also loads a level's picture from an event folder.
 */
#include "stage/ui/prize_picture_box.h"
#include "support/gui/test_pictures.h"
#include "support/temp_event_folder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(PrizePictureBox, HasAPictureOnlyWhenItsBytesDecode) {
    PrizePictureBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("动画框_奖品图片"));
    EXPECT_FALSE(box.hasPicture());

    const QByteArray jpeg = pictureBytes(40, 30, Qt::blue, "JPG");
    box.setPictureBytes(jpeg);
    EXPECT_TRUE(box.hasPicture());
    EXPECT_EQ(box.pictureBytes(), jpeg);

    box.setPictureBytes(pictureBytes(4, 4, Qt::red, "PNG"));
    EXPECT_TRUE(box.hasPicture());

    // Undecodable bytes are kept, but there is no picture.
    box.setPictureBytes("not a picture at all");
    // The bytes are stored as given even when they do not decode.
    EXPECT_FALSE(box.hasPicture());
    EXPECT_EQ(box.pictureBytes(), QByteArray("not a picture at all"));

    // An eighth of a JPEG does not decode, so a truncated file gives no picture.
    box.setPictureBytes(jpeg.left(jpeg.size() / 8));
    EXPECT_FALSE(box.hasPicture());

    box.setPictureBytes({});
    EXPECT_FALSE(box.hasPicture());
}

TEST(PrizePictureBox, ScalesThePictureIntoItsSizeKeepingTheAspectRatio) {
    PrizePictureBox box;
    box.resize(100, 100);
    box.setPictureBytes(pictureBytes(200, 100, Qt::green, "PNG"));
    // 200x100 into 100x100 scales by 0.5 to 100x50, centred vertically at y = (100 - 50) / 2 = 25.
    EXPECT_EQ(box.pictureRect(), QRect(0, 25, 100, 50));
    box.resize(300, 60);
    // In 300x60 the height limits: a scale of 0.6 gives 120x60, centred at x = (300 - 120) / 2 =
    // 90.
    EXPECT_EQ(box.pictureRect(), QRect(90, 0, 120, 60));
    box.resize(0, 60);
    EXPECT_TRUE(box.pictureRect().isEmpty());
}

TEST(PrizePictureBox, PaintsThePictureAndLeavesTheRestTransparent) {
    QWidget stage;
    stage.resize(200, 200);
    stage.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    stage.setPalette(palette);
    auto* box = new PrizePictureBox(&stage);
    box->setGeometry(0, 0, 100, 100);
    box->setPictureBytes(pictureBytes(50, 100, Qt::blue, "PNG"));
    const QImage shot = stage.grab().toImage();
    // The 50x100 picture fills the box's height and spans x 25 to 74, so x 5 and 95 show the red
    // stage beneath.
    EXPECT_EQ(shot.pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(5, 50), QColor(Qt::red)); // left of the centred picture
    EXPECT_EQ(shot.pixelColor(95, 50), QColor(Qt::red));
}

TEST(PrizePictureBox, ShowsALevelsPictureFromTheEventFolder) {
    TempEventFolder temp;
    const QByteArray picture = pictureBytes(8, 6, Qt::blue, "JPG");
    temp.writeFile("\\奖品图片\\2.jpg", picture);
    PrizePictureBox box;
    // The picture for level 2 is read from the named subfolder as 2.jpg.
    box.showLevelPicture(temp.folder(), 2);
    EXPECT_EQ(box.pictureBytes(), picture);
    EXPECT_TRUE(box.hasPicture());

    // A missing file clears the picture.
    box.showLevelPicture(temp.folder(), 3); // no such file
    EXPECT_FALSE(box.hasPicture());

    box.showLevelPicture(temp.folder(), 2);
    // Level 0 empties the stored bytes, even right after a picture was loaded.
    box.showLevelPicture(temp.folder(), 0);
    EXPECT_TRUE(box.pictureBytes().isEmpty());
    EXPECT_FALSE(box.hasPicture());
}
