/*
 * Checks what the panel's save does. It writes every field to the config file as the raw typed
 * text, in a fixed key order. It then applies the settings to the draw window through a fixed
 * sequence of host calls, disables the save button, and shows one message: a done message on
 * success, or a write-failure message that names the file. The selected level is found by matching
 * the selector text against level names, and the first level with that name wins. Saving stays
 * disabled until the panel is opened again.
 */
#include "panel_fixture.h"

#include <QDir>

namespace {
const QString kDone = QStringLiteral("设置完毕！抽奖过程中，请不要再修改奖项设置！");
}

TEST_F(PanelTest, SaveWritesEveryValueAsTypedInItsOrder) {
    panel->open();
    type("编辑框_自动停止", "8");
    // Invalid, empty and fractional quotas are kept because save writes each value exactly as
    // typed.
    const char* quotas[] = {"1", "2", "abc", "", "5", "6", "7", "3.9"};
    for (int level = 1; level <= 8; ++level)
        type("编辑框_奖项人数" + QString::number(level), quotas[level - 1]);
    type("编辑框_滚动速度", " 40ms");
    type("编辑框_奖项3", "");
    type("编辑框_一次抽2", "x");
    type("编辑框_奖品图片宽", "300");
    type("编辑框_奖品图片高", "2e2");
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_是否允许重复抽奖")));
    QTest::mouseClick(button("按钮_保存"), Qt::LeftButton);

    // Level 3's name was typed empty, so its saved value is empty while the other defaults remain.
    const QStringList names = {"特等奖", "一等奖", "",       "三等奖",
                               "四等奖", "五等奖", "六等奖", "七等奖"};
    QList<QPair<QString, QString>> expected;
    // Expected keys, in file order: auto stop, the 8 quotas, scroll speed, the 8 names, the 8
    // per-draw counts, allow repeats, then picture width and height.
    auto add = [&](const QString& key, const QString& value) { expected.append({key, value}); };
    add("自动停止", "8");
    for (int i = 0; i < 8; ++i)
        add(QString::fromUtf8(keys::kLevelQuota[i].name), quotas[i]);
    add("滚动速度", " 40ms");
    for (int i = 0; i < 8; ++i)
        add(QString::fromUtf8(keys::kLevelName[i].name), names[i]);
    for (int i = 0; i < 8; ++i)
        add(QString::fromUtf8(keys::kLevelPerDraw[i].name), i == 1 ? "x" : "1");
    add("是否允许重复", "真");
    add("奖品图片宽", "300");
    add("奖品图片高", "2e2");
    EXPECT_EQ(configLines(), expected);
}

TEST_F(PanelTest, AllowRepeatsIsSavedAsTrueOrFalseText) {
    for (bool ticked : {false, true}) {
        panel->open();
        // Each pass reopens the panel because a save disables saving, then sets the box to the
        // wanted state before saving.
        if (box("选择框_是否允许重复抽奖")->isChecked() != ticked) {
            ASSERT_NO_FATAL_FAILURE(click(box("选择框_是否允许重复抽奖")));
        }
        panel->save();
        EXPECT_EQ(configValue(keys::kAllowRepeats), ticked ? "真" : "假");
    }
}

TEST_F(PanelTest, SaveAppliesTheSettingsToTheDrawWindowInOrderThenConfirms) {
    model.setLevelField(3, PrizeSettings::LevelField::Quota, "5");
    host.selectorText = codec::cp("二等奖");
    panel->open();
    // The host receives 320, so the fractional part is dropped. The height stays at its default,
    // giving "setPictureBoxSize 320x220".
    type("编辑框_奖品图片宽", "320.7");
    type("编辑框_滚动速度", "45");
    host.calls.clear();
    bool saveDisabledDuringMessage = false;
    // Records the save button's state at the moment the message appears, to show it is disabled
    // before the confirmation is shown.
    fakes->dialogs.onMessage = [&](const FakeDialogs::Message&) {
        saveDisabledDuringMessage = !button("按钮_保存")->isEnabled();
    };
    QTest::mouseClick(button("按钮_保存"), Qt::LeftButton);

    // The selector is rebuilt before its text is read, the picture and quota come from the matched
    // level 3, and the panel hides before the scroll delay and picture box are applied.
    EXPECT_EQ(host.calls,
              (QStringList{"rebuildLevelSelector", "levelSelectorText", "showLevelPicture",
                           "setCurrentQuota 5", "setPictureBoxSize 320x220", "hidePanel",
                           "setScrollDelay 45", "hidePictureBox"}));
    EXPECT_EQ(host.pictureLevel, 3);
    ASSERT_EQ(fakes->dialogs.messages.size(), 1);
    EXPECT_EQ(fakes->dialogs.messages[0].text, kDone);
    EXPECT_EQ(fakes->dialogs.messages[0].style, msgbox::kOk);
    EXPECT_EQ(fakes->dialogs.messages[0].caption, QStringLiteral("信息："));
    EXPECT_TRUE(saveDisabledDuringMessage);
    EXPECT_FALSE(button("按钮_保存")->isEnabled());
}

TEST_F(PanelTest, ALevelWithoutNameIsNotOffered) {
    panel->open();
    type("编辑框_奖项3", "");
    panel->save();
    QList<QByteArray> expected;
    for (const char* name : {"特等奖", "一等奖", "三等奖", "四等奖", "五等奖", "六等奖", "七等奖"})
        expected.append(codec::cp(name));
    EXPECT_EQ(host.offered, expected);
}

TEST_F(PanelTest, OfTwoLevelsWithTheSameNameTheFirstIsApplied) {
    model.setLevelField(5, PrizeSettings::LevelField::Name, codec::cp("一等奖"));
    model.setLevelField(2, PrizeSettings::LevelField::Quota, "9");
    model.setLevelField(5, PrizeSettings::LevelField::Quota, "4");
    host.selectorText = codec::cp("一等奖");
    panel->save();
    // Both level 2 and level 5 now carry this name, and both are offered. The match picks level 2,
    // so its quota of 9 is applied and level 5's quota of 4 is not.
    EXPECT_EQ(host.offered.count(codec::cp("一等奖")), 2);
    EXPECT_EQ(host.pictureLevel, 2);
    EXPECT_TRUE(host.calls.contains("setCurrentQuota 9"));
}

TEST_F(PanelTest, ASelectorTextMatchingNoLevelEmptiesThePictureAndKeepsTheQuota) {
    // Both an unknown name and an empty text match no level. The picture is then shown for level 0
    // and no quota is applied.
    for (const char* text : {"不存在的奖", ""}) {
        SCOPED_TRACE(text);
        host.calls.clear();
        host.pictureLevel = -1;
        host.selectorText = codec::cp(text);
        panel->save();
        EXPECT_TRUE(host.calls.contains("showLevelPicture"));
        EXPECT_EQ(host.pictureLevel, 0);
        EXPECT_FALSE(host.calls.filter("setCurrentQuota").size());
    }
}

TEST_F(PanelTest, SavingStaysDisabledUntilTheNextOpening) {
    panel->open();
    panel->save();
    EXPECT_FALSE(button("按钮_保存")->isEnabled());
    // Closing after a save does not re-enable saving; only open() does.
    panel->closePanel();
    EXPECT_FALSE(button("按钮_保存")->isEnabled());
    panel->open();
    EXPECT_TRUE(button("按钮_保存")->isEnabled());
}

TEST_F(PanelTest, AFailedWriteIsReportedInsteadOfTheDoneMessage) {
    // A folder in the place of peizhi.a cannot be replaced by a file.
    ASSERT_TRUE(QDir(temp.dir()).mkdir("peizhi.a"));
    panel->open();
    panel->save();
    ASSERT_EQ(fakes->dialogs.messages.size(), 1);
    EXPECT_NE(fakes->dialogs.messages[0].text, kDone);
    EXPECT_TRUE(fakes->dialogs.messages[0].text.contains(QStringLiteral("未能写入配置文件")));
    EXPECT_TRUE(fakes->dialogs.messages[0].text.contains(QStringLiteral("peizhi.a")));
    // The settings still apply to this run.
    EXPECT_TRUE(host.calls.contains("hidePanel"));
}
