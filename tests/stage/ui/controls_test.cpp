/*
 * Checks the draw window as the WindowTest fixture builds it. The tables kControls and kTexts
 * drive loops that look each widget up by object name, with SCOPED_TRACE naming the one that
 * fails. The checks cover class, geometry, initial visibility, font and colour. Separate tests
 * check the fixed texts, tooltips, cursor and background colour. The last test checks that
 * LevelSelector adds levels without selecting one or emitting change signals, and keeps the typed
 * text when its list is refilled.
 */
#include "platform/ui/image_button.h"
#include "stage/ui/level_selector.h"
#include "support/gui/window_fixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>

namespace {

struct ExpectedControl {
    const char* name;
    const char* className;
    QRect geometry; // height -1: one line of the control's font
    // Compared with isHidden, which looks only at the widget's own hidden flag. That lets children
    // of the hidden settings frame count as shown at start.
    bool shownAtStart;
};

// The draw screen as designed, and the fixed parts of the settings frame.
const ExpectedControl kControls[] = {
    {"透明标签_主标题", "TransparentLabel", {24, 20, 976, 90}, true},
    {"透明标签_副标题", "TransparentLabel", {0, 120, 1024, 60}, true},
    {"透明标签_中奖人", "WinnersLabel", {64, 340, 920, 70}, true},
    {"透明标签_恭喜", "TransparentLabel", {8, 265, 976, 70}, false},
    {"超级按钮_开始", "ImageButton", {465, 190, 199, 70}, true},
    {"超级按钮_停止", "ImageButton", {465, 190, 199, 70}, false},
    {"透明标签_按钮移动", "TransparentLabel", {671, 264, 25, 64}, true},
    {"透明标签_奖项等级", "TransparentLabel", {51, 704, 125, 30}, true},
    {"组合框1", "LevelSelector", {180, 704, 108, 30}, true},
    {"透明标签_抽取进度", "TransparentLabel", {296, 704, 48, 30}, true},
    {"动画框_奖品图片", "PrizePictureBox", {72, 296, 248, 240}, false},
    {"透明标签_奖品名称", "TransparentLabel", {728, 400, 270, -1}, false},
    {"透明标签_开关", "TransparentLabel", {0, 0, 40, 40}, false},
    {"外形框1", "SettingsFrame", {16, 144, 268, 464}, false},
    {"图片框1", "QLabel", {4, 3, 16, 16}, true},
    {"透明标签2", "TransparentLabel", {22, -1, 80, 24}, true},
    {"透明标签1", "TransparentLabel", {22, 27, 234, 16}, true},
    {"标签8", "TransparentLabel", {241, 3, 20, 17}, true},
};

struct ExpectedText {
    const char* name;
    int pixelSize;
    bool bold;
    // Compared with QColor::rgb(), which includes alpha, so qRgb's opaque alpha must match too.
    QRgb colour;
};

const ExpectedText kTexts[] = {
    {"透明标签_主标题", 64, true, qRgb(255, 255, 255)},
    {"透明标签_副标题", 27, true, qRgb(255, 255, 255)},
    {"透明标签_中奖人", 53, true, qRgb(255, 255, 0)},
    {"透明标签_恭喜", 48, true, qRgb(255, 255, 0)},
    {"透明标签_抽取进度", 19, true, qRgb(255, 128, 0)},
    {"透明标签_奖项等级", 19, false, qRgb(255, 255, 255)},
    {"透明标签_奖品名称", 29, true, qRgb(255, 255, 0)},
};

} // namespace

TEST_F(WindowTest, EveryControlHasItsNameKindPlaceAndStartVisibility) {
    for (const ExpectedControl& expected : kControls) {
        SCOPED_TRACE(expected.name);
        QWidget* widget = find(expected.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), expected.className);
        QRect geometry = expected.geometry;
        // Only a height of −1 is the one-line marker. The −1 y of the panel title is a real
        // position and is checked as it is.
        if (geometry.height() < 0)
            geometry.setHeight(QFontMetrics(widget->font()).height());
        EXPECT_EQ(widget->geometry(), geometry);
        EXPECT_EQ(widget->isHidden(), !expected.shownAtStart);
    }
}

TEST_F(WindowTest, LabelsHaveTheirDesignedCharacterHeightWeightAndColour) {
    for (const ExpectedText& expected : kTexts) {
        SCOPED_TRACE(expected.name);
        QWidget* label = find(expected.name);
        ASSERT_NE(label, nullptr);
        // pixelSize() is −1 for a font given in points, so this also requires the size to be set
        // in pixels.
        EXPECT_EQ(label->font().pixelSize(), expected.pixelSize);
        EXPECT_EQ(label->font().bold(), expected.bold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), expected.colour);
    }
}

TEST_F(WindowTest, CaptionTextsAndHintsAreTheDesignedOnes) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SortiloVer4.8"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(find<QLabel>("透明标签_奖项等级")->text(), QStringLiteral("选择奖项等级："));
    EXPECT_EQ(find<QLabel>("透明标签2")->text(), QStringLiteral("● 奖项设置"));
    // The panel title's ● and the rest of its text show beside the icon, not under it.
    const QLabel* title = find<QLabel>("透明标签2");
    // Computes where the single-line text lands inside the label, given its alignment. That text
    // must miss the icon and still fit in the label.
    const QRect text = QStyle::alignedRect(
        Qt::LeftToRight, title->alignment(),
        title->fontMetrics().size(Qt::TextSingleLine, title->text()), title->geometry());
    EXPECT_FALSE(text.intersects(find<QLabel>("图片框1")->geometry()));
    EXPECT_TRUE(title->geometry().contains(text));
    EXPECT_EQ(find<QLabel>("透明标签1")->text(),
              QStringLiteral("奖项     名额  一次抽几名   奖品图片"));
    EXPECT_EQ(find<ImageButton>("超级按钮_开始")->text(), QStringLiteral("开始"));
    EXPECT_EQ(find<ImageButton>("超级按钮_开始")->toolTip(),
              QStringLiteral(
                  "点击或按下空格键控制抽奖的开始与停止！按下Ctrl可用鼠标拖动按钮到其它位置！"));
    EXPECT_EQ(find<ImageButton>("超级按钮_停止")->text(), QStringLiteral("停止"));
    EXPECT_EQ(find<ImageButton>("超级按钮_停止")->toolTip(),
              QStringLiteral("点击或按下空格键控制抽奖的开始与停止！"));
    EXPECT_EQ(find<QLabel>("透明标签_按钮移动")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window->backgroundColour(), QColor(255, 0, 0));
}

TEST_F(WindowTest, LevelSelectorStaysEmptyAndSilentWhileLevelsAreAdded) {
    auto* selector = find<LevelSelector>("组合框1");
    ASSERT_NE(selector, nullptr);
    // Only an editable combo box has the edit text checked below.
    EXPECT_TRUE(selector->isEditable());
    QSignalSpy edits(selector, &QComboBox::editTextChanged);
    QSignalSpy indexes(selector, &QComboBox::currentIndexChanged);
    for (const char* level : {"特等奖", "一等奖", "二等奖"})
        selector->addLevel(QString::fromUtf8(level));
    EXPECT_EQ(selector->count(), 3);
    // Adding levels selects none: the index stays −1 and no edit or index signal fires.
    EXPECT_EQ(selector->currentText(), QString());
    EXPECT_EQ(selector->currentIndex(), -1);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(indexes.count(), 0);

    // A typed text survives a refill of the list.
    selector->setEditText(QStringLiteral("一等奖"));
    // Clearing and refilling the list keeps the typed text.
    selector->clearLevels();
    selector->addLevel(QStringLiteral("三等奖"));
    EXPECT_EQ(selector->currentText(), QStringLiteral("一等奖"));
    EXPECT_EQ(selector->levels(), QStringList{QStringLiteral("三等奖")});
}
