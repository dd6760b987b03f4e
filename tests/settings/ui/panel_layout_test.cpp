/*
 * Checks the panel's static layout against its designed values: object names, geometry, initial
 * captions, label texts and the top of each level row. It also checks the panel's live link to the
 * PrizeSettings model. Typing in a field writes to the model at once, and changes made to the
 * model show up in the fields without anything being written to disk. Raw name bytes that do not
 * decode stay in the model until the field is edited. Open and close toggle the save button
 * through the host, and a timer keeps the visible frame stacked above later controls.
 */
#include "panel_fixture.h"
#include "support/gui/widgets.h"

#include <QLabel>

namespace {
// One expected control: its object name, its geometry relative to the panel, and its initial text.
struct Designed {
    const char* name;
    QRect geometry;
    const char* caption; // nullptr: not checked
};
} // namespace

TEST_F(PanelTest, ControlsHaveTheirDesignedNamesPlacesAndCaptions) {
    EXPECT_EQ(panel->objectName(), QStringLiteral("分组框1"));
    EXPECT_EQ(panel->geometry(), QRect(2, 20, 264, 444));
    const Designed designed[] = {
        {"编辑框_奖项1", {15, 28, 50, 20}, "特等奖"},
        {"编辑框_奖项人数1", {71, 28, 40, 20}, ""},
        {"编辑框_一次抽1", {116, 28, 40, 20}, "1"},
        {"编辑框_奖项4", {15, 102, 50, 20}, "三等奖"},
        {"编辑框_奖项8", {15, 198, 50, 20}, "七等奖"},
        {"编辑框_一次抽8", {116, 198, 40, 20}, "1"},
        {"按钮_奖项1浏览1", {201, 29, 57, 20}, "清除图片"},
        {"按钮_奖项8浏览1", {201, 199, 57, 20}, "清除图片"},
        {"编辑框_奖品图片宽", {181, 224, 28, 25}, "270"},
        {"编辑框_奖品图片高", {229, 224, 28, 25}, "220"},
        {"编辑框_滚动速度", {180, 250, 53, 23}, "30"},
        {"选择框_禁用特效", {8, 277, 254, 16}, "禁用特效(中奖后有3种烟花效果随机播放)"},
        {"选择框_是否允许重复抽奖", {8, 297, 254, 16}, "允许重复抽奖(默认不勾选，不允许重复)"},
        {"选择框_不显示按钮", {8, 317, 254, 16}, "不显示开始按钮(默认不勾选；显示按钮)"},
        {"选择框_横向显示", {8, 338, 254, 16}, "横排显示中奖(默认不勾选,以竖排显示中奖)"},
        {"编辑框_自动停止", {8, 358, 36, 18}, "0"},
        {"编辑框_屏蔽左", {104, 378, 24, 21}, "4"},
        {"编辑框_屏蔽右", {146, 378, 24, 21}, "7"},
        {"编辑框_屏蔽字符", {198, 378, 36, 21}, "****"},
        {"按钮_保存", {68, 409, 128, 32}, "保存"},
    };
    for (const Designed& d : designed) {
        SCOPED_TRACE(d.name);
        QWidget* widget = control<QWidget>(*panel, d.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), d.geometry);
        QString caption;
        // Only line edits and buttons have their text read; any other widget compares as an empty
        // caption.
        if (auto* e = qobject_cast<QLineEdit*>(widget))
            caption = e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(widget))
            caption = b->text();
        EXPECT_EQ(caption, QString::fromUtf8(d.caption));
    }
    const char* labels[][2] = {{"标签6", "奖品图片框大小(像素：宽x高)："},
                               {"标签9", "设置抽奖滚动速度(默认30毫秒):"},
                               {"标签1", "秒后自动停止滚动(默认0，需手动停止)"},
                               {"标签2", "到"},
                               {"标签4", "位用"},
                               {"标签5", "屏蔽"}};
    for (auto& label : labels)
        EXPECT_EQ(find<QLabel>(QString::fromUtf8(label[0]))->text(), QString::fromUtf8(label[1]));
    EXPECT_EQ(box("选择框_屏蔽")->text(), QStringLiteral("启用号码屏蔽"));
}

TEST_F(PanelTest, LevelRowsSitAtTheirDesignedTops) {
    // Rows are spaced unevenly (25, 25, 24, 24, …), so the tops are listed rather than computed.
    const int tops[] = {28, 53, 78, 102, 126, 150, 174, 198};
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const QString n = QString::number(level);
        EXPECT_EQ(edit("编辑框_奖项" + n)->y(), tops[level - 1]);
        EXPECT_EQ(edit("编辑框_奖项人数" + n)->y(), tops[level - 1]);
        EXPECT_EQ(edit("编辑框_一次抽" + n)->y(), tops[level - 1]);
        // The browse button sits one pixel below its row's top, at x 160, 40 by 20.
        EXPECT_EQ(button("按钮_奖项" + n + "浏览")->geometry(),
                  QRect(160, tops[level - 1] + 1, 40, 20));
    }
}

TEST_F(PanelTest, StartsWithSavingDisabledAndNoDesignatedWinnerInSight) {
    EXPECT_FALSE(button("按钮_保存")->isEnabled());
    EXPECT_FALSE(panel->isSaveEnabled());
    // A designated winner set in the model must not appear in any panel control, neither as a
    // field with the winner prefix nor as the text of any line edit, while the model still holds
    // it.
    model.setDesignated(1, 0, codec::cp("张三"));
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        SCOPED_TRACE(child->objectName().toStdString());
        EXPECT_FALSE(child->objectName().startsWith(QStringLiteral("编辑框_中奖人")));
        if (auto* e = qobject_cast<QLineEdit*>(child)) {
            EXPECT_NE(e->text(), QStringLiteral("张三"));
        }
    }
    EXPECT_EQ(model.designated(1, 0), codec::cp("张三"));
}

TEST_F(PanelTest, TypedTextGoesStraightIntoTheModel) {
    type("编辑框_奖项人数3", "5");
    type("编辑框_奖项2", "头奖");
    type("编辑框_滚动速度", "45");
    // Quotas and options are stored as the raw typed text, not as numbers.
    EXPECT_EQ(model.quota(3), QByteArray("5"));
    EXPECT_EQ(model.name(2), codec::cp("头奖"));
    EXPECT_EQ(model.option(PrizeSettings::Option::ScrollSpeed), QByteArray("45"));

    // Wrapped in ASSERT_NO_FATAL_FAILURE so a failed assertion inside the click helper stops this
    // test.
    ASSERT_NO_FATAL_FAILURE(click(box("选择框_是否允许重复抽奖")));
    EXPECT_TRUE(model.flag(PrizeSettings::Flag::AllowRepeats));
}

TEST_F(PanelTest, FollowsChangesMadeToTheModelByStartUp) {
    model.setLevelField(4, PrizeSettings::LevelField::Name, codec::cp("纪念奖"));
    model.setLevelField(4, PrizeSettings::LevelField::Quota, "12");
    model.setOption(PrizeSettings::Option::MaskChars, "##");
    model.setFlag(PrizeSettings::Flag::RowMode, true);
    EXPECT_EQ(edit("编辑框_奖项4")->text(), QStringLiteral("纪念奖"));
    EXPECT_EQ(edit("编辑框_奖项人数4")->text(), QStringLiteral("12"));
    EXPECT_EQ(edit("编辑框_屏蔽字符")->text(), QStringLiteral("##"));
    EXPECT_TRUE(box("选择框_横向显示")->isChecked());
    // Following the model writes nothing.
    EXPECT_FALSE(temp.exists("/peizhi.a"));
}

TEST_F(PanelTest, BytesThatDoNotDecodeStayInTheModelUntilEdited) {
    // The bytes are three raw bytes with an explicit length. The model keeps them unchanged while
    // the field shows them, and only typing into the field replaces them with the typed text.
    const QByteArray odd("\xFF\xFE"
                         "A",
                         3);
    model.setLevelField(5, PrizeSettings::LevelField::Name, odd);
    EXPECT_EQ(model.name(5), odd);
    type("编辑框_奖项5", "B");
    EXPECT_EQ(model.name(5), QByteArray("B"));
}

TEST_F(PanelTest, OpenEnablesSavingAndTheCloseMarkDisablesIt) {
    // Opening calls showPanel and nothing else on the host.
    panel->open();
    EXPECT_EQ(host.calls, QStringList{"showPanel"});
    EXPECT_TRUE(button("按钮_保存")->isEnabled());
    EXPECT_TRUE(panel->isVisible());
    panel->closePanel();
    EXPECT_EQ(host.calls, (QStringList{"showPanel", "hidePanel"}));
    EXPECT_FALSE(button("按钮_保存")->isEnabled());
}

TEST_F(PanelTest, PictureTimerKeepsTheVisibleFrameAboveLaterControls) {
    auto* cover = new QLabel(QStringLiteral("标题"), &stage);
    cover->setGeometry(0, 0, 400, 400);
    cover->show();
    ASSERT_EQ(stage.children().last(), cover);
    // The panel's timer raises the frame again until it is the stage's last child, above the label
    // added later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.children().last() == frame; }, 1000));

    // Once the frame is hidden, the timer no longer raises it: after more than one timer interval,
    // the label is still on top.
    frame->hide();
    cover->raise();
    QTest::qWait(PrizeSettingsPanel::kPictureStateIntervalMs + 100);
    EXPECT_EQ(stage.children().last(), cover);
}
