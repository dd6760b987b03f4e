/*
 * Runs the panel inside the real draw window, wired through PrizePanelController the same way the
 * program wires it. The fixture builds the window, attaches a celebration controller whose enable
 * check reads the DisableEffects flag from the shared settings, then hands window, settings,
 * celebration, config and event folder to the controller along with a DrawState. The tests then
 * look up the real widgets by object name and check what happens when the panel is opened, closed,
 * saved, or its check boxes are toggled. They cover selector contents, the picture box, draw state
 * values, the visibility of the draw buttons and celebration, and the stacking order of the frame.
 */
#include "config/config_file.h"
#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/event_files.h"
#include "platform/library_random.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "presentation/ui/celebration_controller.h"
#include "settings/ui/prize_panel_controller.h"
#include "settings/ui/prize_settings_panel.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/settings_frame.h"
#include "support/fakes.h"
#include "support/gui/widgets.h"
#include "support/temp_event_folder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

// The panel inside the real draw window, through the controller the program uses.
class PanelInWindowTest : public ::testing::Test {
  protected:
    // random takes the fake clock, which works because fakes is declared above random.
    PanelInWindowTest() : random(fakes.clock) {
        window = std::make_unique<DrawWindow>();
        celebration = CelebrationController::overDrawWindow(
            *window, [this] { return settings.flag(PrizeSettings::Flag::DisableEffects); }, random);
        controller = std::make_unique<PrizePanelController>(*window, settings, *celebration, config,
                                                            temp.folder(), fakes.services());
        controller->setDrawState(&state);
        window->resize(1024, 768);
        window->show();
    }
    // Destroys the controller first, then the celebration, then the window. The controller holds
    // both of the others, and the celebration is built over the window, so each is torn down
    // before anything it depends on.
    ~PanelInWindowTest() override {
        controller.reset();
        celebration.reset();
        window.reset();
    }

    template <typename T> T* find(const char* name) const { return control<T>(*window, name); }

    TempEventFolder temp;
    FakeServices fakes;
    ConfigFile config{temp.folder().path(event_files::configuration())};
    PrizeSettings settings;
    LibraryRandom random;
    DrawState state;
    std::unique_ptr<DrawWindow> window;
    std::unique_ptr<CelebrationController> celebration;
    std::unique_ptr<PrizePanelController> controller;
};

// The frame starts hidden. The header label must come after the panel among the frame's children,
// because later siblings are painted on top.
TEST_F(PanelInWindowTest, ThePanelSitsInTheSettingsFrame) {
    auto* frame = find<SettingsFrame>("外形框1");
    auto* panel = find<PrizeSettingsPanel>("分组框1");
    EXPECT_EQ(panel->parentWidget(), frame);
    EXPECT_EQ(panel->geometry(), QRect(2, 20, 264, 444));
    EXPECT_FALSE(frame->isVisible());
    // The column header stays readable above the panel.
    EXPECT_GT(frame->children().indexOf(find<QWidget>("透明标签1")),
              frame->children().indexOf(panel));
}

TEST_F(PanelInWindowTest, OpeningShowsTheFrameAndTheCloseMarkHidesItAndDisablesSaving) {
    controller->panel().open();
    auto* frame = find<SettingsFrame>("外形框1");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(find<QPushButton>("按钮_保存")->isEnabled());
    // A press on this label is enough to close the panel; no release is needed.
    QTest::mousePress(find<QWidget>("标签8"), Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(find<QPushButton>("按钮_保存")->isEnabled());
}

TEST_F(PanelInWindowTest, SaveRebuildsTheRealSelectorAndAppliesTheSelectedLevel) {
    // The file is not a valid image, yet the picture box is expected to hold its exact bytes after
    // saving, so the bytes are loaded whether or not they decode.
    temp.writeFile("\\奖品图片\\3.jpg", "not decodable, but the bytes count");
    settings.setLevelField(3, PrizeSettings::LevelField::Name, codec::cp("二等奖"));
    settings.setLevelField(3, PrizeSettings::LevelField::Quota, "5");
    // Clearing level 5's name removes "四等奖" from the rebuilt selector list below, which leaves
    // seven entries.
    settings.setLevelField(5, PrizeSettings::LevelField::Name, {});
    settings.setOption(PrizeSettings::Option::PictureWidth, "300");
    settings.setOption(PrizeSettings::Option::ScrollSpeed, "55");
    LevelSelector* selector = find<LevelSelector>("组合框1");
    // Sets which level counts as selected at save time: level 3, so its quota of 5 and its picture
    // are applied.
    selector->setEditText(QStringLiteral("二等奖"));
    auto* picture = find<PrizePictureBox>("动画框_奖品图片");
    auto* prizeName = find<TransparentLabel>("透明标签_奖品名称");
    picture->show();
    prizeName->setText(QStringLiteral("幸运奖"));
    prizeName->show();
    controller->panel().open();
    QTest::mouseClick(find<QPushButton>("按钮_保存"), Qt::LeftButton);

    // Worked trace: levels 1 to 8 keep their names except level 5, which is empty. Only named
    // levels are offered, so the list skips from "三等奖" to "五等奖".
    EXPECT_EQ(selector->levels(),
              (QStringList{"特等奖", "一等奖", "二等奖", "三等奖", "五等奖", "六等奖", "七等奖"}));
    EXPECT_EQ(selector->currentText(), QStringLiteral("二等奖"));
    EXPECT_EQ(picture->pictureBytes(), QByteArray("not decodable, but the bytes count"));
    EXPECT_EQ(state.currentQuota(), 5);
    EXPECT_EQ(state.scrollDelay(), 55);
    // Width comes from the option set to 300. Height stays at 220, the value the height field
    // shows by default (see the layout test).
    EXPECT_EQ(picture->size(), QSize(300, 220));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(prizeName->isVisible()) << "the name goes with its picture";
    EXPECT_FALSE(find<SettingsFrame>("外形框1")->isVisible());
    // ASSERT rather than EXPECT because the save confirmation is a single message.
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
}

TEST_F(PanelInWindowTest, HidingTheButtonsMakesBothZeroHigh) {
    auto* box = find<QCheckBox>("选择框_不显示按钮");
    // Clicking the box's indicator toggles the flag. A hidden draw button gets zero height instead
    // of just being hidden, and the second click restores the height to 70.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_EQ(find<ImageButton>("超级按钮_开始")->height(), 0);
    EXPECT_EQ(find<ImageButton>("超级按钮_停止")->height(), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_EQ(find<ImageButton>("超级按钮_开始")->height(), 70);
    EXPECT_EQ(find<ImageButton>("超级按钮_停止")->height(), 70);
}

TEST_F(PanelInWindowTest, TheEffectsBoxClosesARunningCelebration) {
    celebration->setDurationMs(60000);
    celebration->celebrate();
    ASSERT_TRUE(celebration->isShowing());
    auto* box = find<QCheckBox>("选择框_禁用特效");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_FALSE(celebration->isShowing());
    // The celebration asks the settings flag each time, so once the box is ticked, celebrate()
    // shows nothing.
    celebration->celebrate(); // now disabled
    EXPECT_FALSE(celebration->isShowing());
}

TEST_F(PanelInWindowTest, TheCelebrationGivesTheFocusBackToTheStartButton) {
    // The window must be active for hasFocus to report true.
    ASSERT_TRUE(activate(*window));
    find<QWidget>("组合框1")->setFocus();
    celebration->celebrate();
    EXPECT_TRUE(find<ImageButton>("超级按钮_开始")->hasFocus());
}

TEST_F(PanelInWindowTest, TheTimerKeepsTheOpenFrameInFrontOfTheScreen) {
    controller->panel().open();
    find<QWidget>("透明标签_中奖人")->raise();
    // The open frame is raised again by the panel's timer, so within a second it is back as the
    // window's last child, above the label that was just raised.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->children().last() == find<SettingsFrame>("外形框1"); }, 1000));
}

TEST_F(PanelInWindowTest, TheMenuEntryAsksForThePasswordThenOpensThePanel) {
    // The password window is modal; answer it from inside its event loop.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("按钮_登陆")),
                          Qt::LeftButton);
    });
    window->menu().prizeSettings->trigger();
    EXPECT_TRUE(find<SettingsFrame>("外形框1")->isVisible());
    EXPECT_TRUE(find<QPushButton>("按钮_保存")->isEnabled());
}
