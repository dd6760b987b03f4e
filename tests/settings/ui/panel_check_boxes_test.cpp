/*
 * Tests of the check boxes on PrizeSettingsPanel, using PanelTest's panel, model, host and config
 * helpers. Depending on the box, a click writes its key to peizhi.a at once, calls the host, emits
 * a signal, or only changes the model. Setting the model ticks the boxes without writing anything.
 * configValue gives <missing> for a key not yet written.
 */
#include "panel_fixture.h"

#include <QSignalSpy>

TEST_F(PanelTest, RowModeWritesItsKeyOnEveryClick) {
    QSignalSpy spy(panel, &PrizeSettingsPanel::rowModeClicked);
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_横向显示")));
    EXPECT_EQ(configValue(keys::kRowMode), "真");
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_横向显示")));
    EXPECT_EQ(configValue(keys::kRowMode), "假");
    ASSERT_EQ(spy.size(), 2);
    // The signal carries the box's new state, which is true on the first click.
    EXPECT_EQ(spy[0][0].toBool(), true);
    // After two clicks the model's RowMode flag is false again, and the host is never called.
    EXPECT_FALSE(model.flag(PrizeSettings::Flag::RowMode));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(PanelTest, DisablingEffectsWritesItsKeyAndClosesTheCelebrationEitherWay) {
    QSignalSpy spy(panel, &PrizeSettingsPanel::effectsDisabledClicked);
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_禁用特效")));
    EXPECT_EQ(configValue(keys::kDisableEffects), "真");
    EXPECT_TRUE(model.flag(PrizeSettings::Flag::DisableEffects));
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_禁用特效")));
    EXPECT_EQ(configValue(keys::kDisableEffects), "假");
    // closeCelebration is called on both the tick and the untick.
    EXPECT_EQ(host.calls, (QStringList{"closeCelebration", "closeCelebration"}));
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(PanelTest, HidingTheButtonsSetsTheirHeightsBeforeWritingTheKey) {
    QString storedDuringHeights;
    // onButtons runs while the host handles setDrawButtonsHidden and captures the key at that
    // moment. <missing> shows that the heights are set before the key is written.
    host.onButtons = [&] { storedDuringHeights = configValue(keys::kHideButtons); };
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_不显示按钮")));
    EXPECT_EQ(host.calls, QStringList{"setDrawButtonsHidden 1"});
    EXPECT_EQ(storedDuringHeights, "<missing>");
    EXPECT_EQ(configValue(keys::kHideButtons), "真");
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_不显示按钮")));
    EXPECT_EQ(host.calls.last(), "setDrawButtonsHidden 0");
    EXPECT_EQ(configValue(keys::kHideButtons), "假");
}

TEST_F(PanelTest, MaskingWritesItsStateThenTheThreeBoxesAsTyped) {
    type("编辑框_屏蔽左", "3");
    type("编辑框_屏蔽右", "x9");
    type("编辑框_屏蔽字符", "##");
    EXPECT_FALSE(temp.exists("/peizhi.a")); // typing alone writes nothing
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_屏蔽")));
    const QList<QPair<QString, QString>> expected = {
        {"屏蔽启用", "真"}, {"屏蔽左", "3"}, {"屏蔽右", "x9"}, {"屏蔽字符", "##"}};
    EXPECT_EQ(configLines(), expected);
    EXPECT_TRUE(model.flag(PrizeSettings::Flag::MaskEnabled));
}

TEST_F(PanelTest, AllowRepeatsWritesNothingUntilSaved) {
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_是否允许重复抽奖")));
    // The click leaves peizhi.a unwritten, so this setting reaches the file only through a save.
    EXPECT_FALSE(temp.exists("/peizhi.a"));
}

TEST_F(PanelTest, ModelChangesTickTheBoxesWithoutWritingKeys) {
    QSignalSpy spy(panel, &PrizeSettingsPanel::effectsDisabledClicked);
    // Flags set on the model tick the boxes but emit no click signal, call no host and write no
    // file.
    model.setFlag(PrizeSettings::Flag::DisableEffects, true);
    model.setFlag(PrizeSettings::Flag::HideButtons, true);
    EXPECT_TRUE(box("选择框_禁用特效")->isChecked());
    EXPECT_TRUE(box("选择框_不显示按钮")->isChecked());
    EXPECT_FALSE(temp.exists("/peizhi.a"));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(spy.size(), 0);
}
