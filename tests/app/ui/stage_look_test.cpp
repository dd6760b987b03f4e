/*
 * Checks the stage window's initial look: the window covers the primary screen, the controls are
 * placed at fixed or screen-relative spots, and title heights follow their font size. It also
 * checks the background picture and colour read from the event folder and the label colours copied
 * from the subtitle. Each test applies stage_look to the fixture's window with the fixture's
 * configuration and temporary folder. recreateWindow() gives a fresh window after files in the
 * folder change.
 */
#include "app/ui/stage_look.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/winners_label.h"
#include "support/gui/test_pictures.h"
#include "support/gui/window_fixture.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QScreen>

using StageLookTest = WindowTest;

TEST_F(StageLookTest, InitialLookCoversTheScreenAndPlacesTheControls) {
    stage_look::applyInitialLook(*window, config, temp.folder());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();

    EXPECT_EQ(window->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(window->mainTitle()->width(), screen.width());
    EXPECT_EQ(window->subtitle()->width(), screen.width());
    EXPECT_EQ(window->congratsLabel()->geometry(), QRect(0, 265, screen.width(), 70));
    EXPECT_EQ(window->winnersLabel()->geometry(), QRect(0, 340, screen.width(), 70));
    // The 199-pixel button is centred and then truncated: on a 1024-wide screen, 512 - 99.5 =
    // 412.5 gives 412.
    const int buttonLeft = int(screen.width() / 2.0 - 199 / 2.0);
    EXPECT_EQ(window->startButton()->geometry(), QRect(buttonLeft, 190, 199, 70));
    EXPECT_EQ(window->stopButton()->geometry(), QRect(buttonLeft, 190, 199, 70));
    // The handle sits directly to the right of the button, at the button's left edge plus its
    // width of 199.
    EXPECT_EQ(window->buttonHandle()->pos(), QPoint(buttonLeft + 199, 190));
    // Anchored to the bottom of the screen: on a 768-high screen the selector's top is 678.
    EXPECT_EQ(window->levelSelector()->geometry(), QRect(180, screen.height() - 90, 108, 30));
    EXPECT_EQ(window->levelLabel()->pos(), QPoint(51, screen.height() - 85));
    EXPECT_EQ(window->progressLabel()->pos(), QPoint(296, screen.height() - 85));

    // Titles are 1.8 times their point size high (a 64-pixel font is 48 points at 96 dpi).
    const double mainPoints = QFontInfo(window->mainTitle()->font()).pointSizeF();
    // With the 48 points of the existing comment, 48 × 1.8 = 86.4, and floor gives a height of 86.
    EXPECT_EQ(window->mainTitle()->height(), int(std::floor(mainPoints * 1.8)));
    const double subPoints = QFontInfo(window->subtitle()->font()).pointSizeF();
    EXPECT_EQ(window->subtitle()->height(), int(std::floor(subPoints * 1.8)));
    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("某某公司现场抽奖仪式"));
    EXPECT_EQ(window->subtitle()->text(), QStringLiteral("某某公司现场抽奖仪式"));
    EXPECT_EQ(window->focusWidget(), window->startButton());
}

// With no picture in the folder the colour stays at the red default. A written 底图.jpg and a colour
// setting take effect only on a recreated window.
TEST_F(StageLookTest, BackgroundPictureAndColourComeFromTheEventFolder) {
    stage_look::applyInitialLook(*window, config, temp.folder());
    EXPECT_FALSE(window->hasBackgroundPicture());
    EXPECT_EQ(window->backgroundColour(), QColor(255, 0, 0));

    temp.writeFile("\\底图.jpg", pictureBytes(64, 36, Qt::darkBlue));
    // 0x00BBGGRR: blue 0x40, green 0x20, red 0x10.
    temp.writeConfig({"[yanse]", "界面背景颜色=4202512"});
    // A fatal failure while recreating stops the test here instead of running the rest on the old
    // window.
    ASSERT_NO_FATAL_FAILURE(recreateWindow());
    stage_look::applyInitialLook(*window, config, temp.folder());
    EXPECT_TRUE(window->hasBackgroundPicture());
    EXPECT_EQ(window->backgroundPictureData(), temp.readFile("\\底图.jpg"));
    EXPECT_EQ(window->backgroundColour(), QColor(0x10, 0x20, 0x40));

    // The picture covers the whole window, stretched.
    const QImage shot = window->grab().toImage();
    // Sampled a few pixels inside the bottom-left corner. The loose bounds allow for blending when
    // the 64×36 dark-blue picture is stretched to the window.
    const QColor corner = shot.pixelColor(2, shot.height() - 3);
    EXPECT_LT(corner.red(), 40);
    EXPECT_GT(corner.blue(), 90);
}

TEST_F(StageLookTest, LevelAndProgressLabelsTakeTheSubtitleColour) {
    setTextColour(window->subtitle(), QColor(10, 200, 30));
    // loadBackground alone gives both labels the subtitle's text colour.
    stage_look::loadBackground(*window, temp.folder());
    EXPECT_EQ(textColour(window->progressLabel()), QColor(10, 200, 30));
    EXPECT_EQ(textColour(window->levelLabel()), QColor(10, 200, 30));
}

TEST_F(StageLookTest, UndecodableBackgroundLeavesThePlainColour) {
    // Bytes that do not decode are refused with false, and a pixel well inside the window still
    // shows the plain red colour.
    EXPECT_FALSE(window->setBackgroundPicture("not a picture"));
    EXPECT_FALSE(window->hasBackgroundPicture());
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.pixelColor(500, 650), QColor(255, 0, 0));
}
