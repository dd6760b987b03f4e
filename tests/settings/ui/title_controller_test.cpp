/*
 * Tests the title controller, which asks for the main title or the subtitle through fake dialogs,
 * shows the answer and writes it to the config file. Each answer is queued in the fakes before the
 * menu action fires, and the recorded input requests are checked afterwards. A new window built by
 * recreateWindow proves the value persists, and a read-only folder exercises the report shown when
 * saving fails.
 */
#include "app/ui/stage_look.h"
#include "config/config_keys.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "settings/ui/title_controller.h"
#include "support/gui/window_fixture.h"
#include "support/read_only_folder.h"

#include <QAction>

class TitleInputTest : public WindowTest {
  protected:
    // Titles are shown once after the base setup, so the labels start from the config or from the
    // built-in defaults.
    void SetUp() override {
        WindowTest::SetUp();
        stage_look::showTitles(*window, config);
    }
    void attachFeatures() override {
        new TitleController(*window, config, fakes.dialogs); // a child of the window
    }
    // The answer must be queued before triggering, because the fake dialog consumes it during the
    // trigger. std::nullopt stands for a cancelled input.
    void changeMainTitle(std::optional<QString> answer) {
        fakes.dialogs.inputAnswers.push_back(answer);
        window->menu().editMainTitle->trigger();
    }
    QByteArray storedMainTitle() const {
        // The fallback text makes an absent key different from a key stored with an empty value,
        // which the empty-title test relies on.
        return ConfigFile(temp.path("/peizhi.a")).read(keys::kMainTitle, "missing");
    }
};

TEST_F(TitleInputTest, CancelChangesNeitherTheLabelNorTheFile) {
    temp.writeConfig({"[zbt]", "zbt=年会抽奖"});
    // Shown again after writing the config, so the label reflects the file rather than the
    // defaults.
    stage_look::showTitles(*window, config);
    const QByteArray before = temp.readFile("/peizhi.a");

    changeMainTitle(std::nullopt);

    ASSERT_EQ(fakes.dialogs.inputs.size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs[0].prompt, QStringLiteral("请输入主标题"));
    EXPECT_EQ(fakes.dialogs.inputs[0].title, QStringLiteral("请输入主标题"));
    EXPECT_EQ(fakes.dialogs.inputs[0].initial, QStringLiteral("年会抽奖"));
    EXPECT_FALSE(fakes.dialogs.inputs[0].masked);
    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("年会抽奖"));
    // The file must be byte-for-byte the same, not merely hold the same value.
    EXPECT_EQ(temp.readFile("/peizhi.a"), before);
}

TEST_F(TitleInputTest, ConfirmedTitleIsShownStoredAndSurvivesANewStart) {
    // With no file yet, the dialog opens on the built-in default main title.
    ASSERT_FALSE(temp.exists("/peizhi.a"));
    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("某某公司现场抽奖仪式"));

    changeMainTitle(QStringLiteral("星辰科技2027年会"));

    ASSERT_EQ(fakes.dialogs.inputs.size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs[0].initial, QStringLiteral("某某公司现场抽奖仪式"));
    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("星辰科技2027年会"));
    // The file is written in the codec::cp encoding with CRLF line ends under the [zbt] section.
    EXPECT_EQ(temp.readFile("/peizhi.a"), codec::cp("[zbt]\r\nzbt=星辰科技2027年会\r\n"));

    // The window is rebuilt and the titles shown again, so the label can only get the value from
    // the file.
    ASSERT_NO_FATAL_FAILURE(recreateWindow());
    stage_look::showTitles(*window, config);
    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("星辰科技2027年会"));
}

TEST_F(TitleInputTest, EmptyTitleIsStoredEmptyNotAsTheDefault) {
    changeMainTitle(QString());

    EXPECT_EQ(window->mainTitle()->text(), QString());
    // An empty answer is stored as an empty value. storedMainTitle would return its fallback text
    // if the key were absent.
    EXPECT_EQ(storedMainTitle(), QByteArray());
    ASSERT_NO_FATAL_FAILURE(recreateWindow());
    stage_look::showTitles(*window, config);
    EXPECT_EQ(window->mainTitle()->text(), QString());
}

TEST_F(TitleInputTest, SubtitleAsksForTheSubtitleAndKeepsTheMainTitle) {
    temp.writeConfig({"[zbt]", "zbt=主", "fbt=旧副标题"});
    stage_look::showTitles(*window, config);
    fakes.dialogs.inputAnswers.push_back(QStringLiteral("感恩有你 · 共赴新程"));

    window->menu().editSubtitle->trigger();

    ASSERT_EQ(fakes.dialogs.inputs.size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs[0].prompt, QStringLiteral("请输入副标题"));
    EXPECT_EQ(fakes.dialogs.inputs[0].title, QStringLiteral("请输入副标题"));
    EXPECT_EQ(fakes.dialogs.inputs[0].initial, QStringLiteral("旧副标题"));
    EXPECT_EQ(window->subtitle()->text(), QStringLiteral("感恩有你 · 共赴新程"));
    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("主"));
    // The fbt line is replaced in place while the zbt line is kept as it was.
    EXPECT_EQ(temp.readFile("/peizhi.a"),
              codec::cp("[zbt]\r\nzbt=主\r\nfbt=感恩有你 · 共赴新程\r\n"));
}

TEST_F(TitleInputTest, AFailedWriteIsReportedAndTheTitleStillShows) {
    temp.writeConfig({"[zbt]", "zbt=旧"});
    ReadOnlyFolder guard(temp.dir());
    // Some file systems or privileged accounts ignore read-only folders, so the test skips instead
    // of failing.
    if (!guard.active())
        GTEST_SKIP() << "the file system cannot make the folder read-only";

    changeMainTitle(QStringLiteral("新"));

    EXPECT_EQ(window->mainTitle()->text(), QStringLiteral("新"));
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages[0].text.contains(QStringLiteral("未能保存")));
    // The label takes the new title even though the save failed, exactly one message is shown, and
    // the file keeps the old value.
    EXPECT_EQ(temp.readFile("/peizhi.a"), codec::cp("[zbt]\r\nzbt=旧\r\n"));
}
