/*
 * Drives 软件初始化 from the real draw window's menu, in a program built by ProgramFixture with fake
 * dialogs and a fake shell. The single test edits both titles and a level name, cancels once, then
 * confirms. It then checks the written config, the removed files and the restart.
 */
#include "app/ui/draw_program.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "settings/ui/initialisation_controller.h"
#include "stage/ui/draw_window.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

// "软件初始化" reached from the real draw window's menu, in the program as it is composed.
class InitialisationInWindowTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order, so fixture must stay declared first: the other
    // members take references into it.
    InitialisationInWindowTest()
        : temp(fixture.folder), fakes(fixture.fakes), program(fixture.create()),
          window(&program.window()), settings(program.prizeSettings()) {
        EXPECT_TRUE(showAndActivate(*window));
    }

    ProgramFixture fixture;
    TempEventFolder& temp;
    FakeServices& fakes;
    DrawProgram& program;
    DrawWindow* window;
    PrizeSettings& settings;
};

TEST_F(InitialisationInWindowTest, InitialisationKeepsTheTitlesAsShownAndRestarts) {
    window->mainTitle()->setText(QStringLiteral("新主标题"));
    window->subtitle()->setText(QStringLiteral("新副标题"));
    settings.setLevelField(1, PrizeSettings::LevelField::Name, codec::cp("汽车"));
    temp.writeFile("/进度.txt", "13800000003\r\n");
    temp.writeFile("/恢复记录.dat", "record");
    // The backslash path names the same file as the one written just above with a forward slash,
    // which the confirmed run is expected to delete.
    program.initialisation().addFileToRemove(QStringLiteral("\\恢复记录.dat"));

    // Cancel keeps the progress file and starts nothing.
    fakes.dialogs.messageAnswers = {msgbox::Answer::Cancel};
    window->menu().initialise->trigger();
    EXPECT_TRUE(temp.exists("/进度.txt"));
    EXPECT_TRUE(fakes.shell.started.isEmpty());

    fakes.dialogs.messageAnswers = {msgbox::Answer::Ok};
    window->menu().initialise->trigger();
    // A fresh ConfigFile reads what was written to disk. That is the titles as shown on the labels
    // and the edited level name.
    ConfigFile config(temp.path("/peizhi.a"));
    EXPECT_EQ(config.read(keys::kMainTitle), codec::cp("新主标题"));
    EXPECT_EQ(config.read(keys::kSubtitle), codec::cp("新副标题"));
    EXPECT_EQ(config.read(keys::kLevelName[0]), codec::cp("汽车"));
    EXPECT_FALSE(temp.exists("/进度.txt"));
    EXPECT_FALSE(temp.exists("/恢复记录.dat"));
    ASSERT_EQ(fakes.shell.started.size(), 1);
    // The restart is one start of the program's own executable with the event folder as its only
    // argument, followed by exit code 0.
    EXPECT_EQ(fakes.shell.started[0].first, QCoreApplication::applicationFilePath());
    EXPECT_EQ(fakes.shell.started[0].second, QStringList{temp.folder().dir()});
    EXPECT_EQ(fakes.shell.exitCodes, QVector<int>{0});
}
