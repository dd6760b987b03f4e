/*
 * Tests the layout module. It reads the positions saved in peizhi.a, scales them from the saved
 * reference screen to the current one, and writes them back on exit. The fixture keeps one
 * temporary event folder. setFile replaces the whole file, and config() opens it again on each
 * call, so every lookup sees the latest text. restored() picks one element out of
 * layout::restoredPositions. An element the file leaves out is absent from that list, not placed
 * at a default.
 */
#include "config/config_file.h"
#include "platform/text_codec.h"
#include "stage/layout_positions.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using codec::cp;
using layout::Element;

namespace {

// One case of layout::scaled: the saved coordinate, the screen extent it was saved at, the current
// extent and the floor result.
struct ScaleCase {
    int saved;
    int savedExtent;
    int currentExtent;
    int expected;
};

class LayoutPositionsTest : public ::testing::Test {
  protected:
    ConfigFile config() const { return ConfigFile(m_temp.path("/peizhi.a")); }
    // The literal is UTF-8 and goes through codec::cp before it is written, so the bytes on disk
    // are in the same encoding the exit test later compares against.
    void setFile(const char* utf8) const { m_temp.writeFile("/peizhi.a", cp(utf8)); }
    QByteArray fileText() const { return m_temp.readFile("/peizhi.a"); }

    // Gives nullopt when restoredPositions has no entry for the element.
    std::optional<QPoint> restored(Element element, QSize screen) const {
        for (const layout::Position& p : layout::restoredPositions(config(), screen)) {
            if (p.element == element)
                return p.pos;
        }
        return std::nullopt;
    }

    TempEventFolder m_temp;
};

} // namespace

// The result is floor(saved × current / savedExtent); for example 512 × 1280 / 1024 = 640 exactly.
// A saved extent of zero or less disables scaling.
TEST(LayoutScaling, FloorOfSavedOverSavedExtentTimesCurrentExtent) {
    const ScaleCase cases[] = {
        {512, 1024, 1280, 640},  // 1024 x 768 to 1280 x 1024, main title left
        {333, 1024, 1366, 444},  // 444.21...
        {384, 768, 1024, 512},   // a top at the same change of screen
        {1000, 1280, 1024, 800}, // smaller screen
        {-1, 1024, 1280, -2},    // floor goes toward minus infinity: -1.25 -> -2
        {-333, 1024, 1366, -445}, {0, 1024, 1366, 0},
        {700, 1024, 1024, 700}, // same screen: unchanged
        {333, 0, 1366, 333},    // no reference size: the saved value as it is
        {333, -5, 1366, 333},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.saved << " at " << c.savedExtent << " to " << c.currentExtent);
        EXPECT_EQ(layout::scaled(c.saved, c.savedExtent, c.currentExtent), c.expected);
    }
}

TEST_F(LayoutPositionsTest, SavedPositionsAreScaledFromTheReferenceScreen) {
    // The reference is 1024 × 768. The main title's left is 512 × 1280 / 1024 = 640 and its top is
    // 384 × 1024 / 768 = 512. On a 1366 × 768 screen the picture's left is 333 × 1366 / 1024 =
    // 444, and its top stays at 100.
    setFile("[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=768\r\n"
            "[zweizhi]\r\n标签1左边=512\r\n标签1顶边=384\r\n"
            "动画框_奖品图片左边=333\r\n动画框_奖品图片顶边=100\r\n");
    EXPECT_EQ(restored(Element::MainTitle, {1280, 1024}), QPoint(640, 512));
    EXPECT_EQ(restored(Element::Picture, {1366, 768}), QPoint(444, 100));
    // Never saved: left where start-up put it.
    EXPECT_EQ(restored(Element::Subtitle, {1280, 1024}), std::nullopt);
    EXPECT_EQ(restored(Element::StartButton, {1280, 1024}), std::nullopt);
}

TEST_F(LayoutPositionsTest, WithoutReferenceSizeTheSavedValuesAreTakenAsTheyAre) {
    // Four files that give no usable reference: no section at all, zero sizes, a missing height,
    // and a height that is not a number. In each the pair 300, 200 comes back unchanged on a 1280
    // × 1024 screen.
    for (const char* reference :
         {"", "[weizhi]\r\n屏幕宽度=0\r\n屏幕高度=0\r\n", "[weizhi]\r\n屏幕宽度=1024\r\n",
          "[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=abc\r\n"}) {
        SCOPED_TRACE(reference);
        setFile(
            (std::string(reference) + "[zweizhi]\r\n标签2左边=300\r\n标签2顶边=200\r\n").c_str());
        EXPECT_EQ(restored(Element::Subtitle, {1280, 1024}), QPoint(300, 200));
    }
}

TEST_F(LayoutPositionsTest, TheStartButtonsLeftKeyAloneDecidesOnTheButtonGroup) {
    // This file holds the stop button and handle keys but not the start button's left key, so none
    // of the three buttons is restored.
    setFile("[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=768\r\n"
            "[zweizhi]\r\n超级按钮_停止左边=100\r\n超级按钮_停止顶边=100\r\n"
            "透明标签_按钮移动左边=300\r\n透明标签_按钮移动顶边=100\r\n");
    for (Element element : {Element::StartButton, Element::StopButton, Element::ButtonHandle})
        EXPECT_EQ(restored(element, {1280, 1024}), std::nullopt);

    // With the start button's left present all three are restored; a missing key gives 0.
    setFile("[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=768\r\n"
            "[zweizhi]\r\n超级按钮_开始左边=512\r\n"
            "透明标签_按钮移动左边=1024\r\n透明标签_按钮移动顶边=768\r\n");
    // The start button's left is 512 → 640 and its missing top reads as 0. The stop button has no
    // keys at all and still gets 0, 0. The handle's left is 1024 → 1280 and its top is 768 → 1024.
    EXPECT_EQ(restored(Element::StartButton, {1280, 1024}), QPoint(640, 0));
    EXPECT_EQ(restored(Element::StopButton, {1280, 1024}), QPoint(0, 0));
    EXPECT_EQ(restored(Element::ButtonHandle, {1280, 1024}), QPoint(1280, 1024));
}

TEST_F(LayoutPositionsTest, TopsFollowTheLeftKeyAndTextThatIsNoNumberReadsAsZero) {
    // Selector: its left text is not a number, so it reads as 0, and its top is 384 → 512.
    // Congrats: its left is empty, so it is skipped although its top exists. Progress: its left is
    // only blanks. Level label: its left is 256 → 320, and its missing top reads as 0.
    setFile("[weizhi]\r\n屏幕宽度=1024\r\n屏幕高度=768\r\n"
            "[zweizhi]\r\n组合框1左边=left\r\n组合框1顶边=384\r\n"
            "透明标签_恭喜左边=\r\n透明标签_恭喜顶边=300\r\n"
            "透明标签_抽取进度左边=  \r\n"
            "透明标签_奖项等级左边=256\r\n");
    EXPECT_EQ(restored(Element::LevelSelector, {1280, 1024}), QPoint(0, 512));
    EXPECT_EQ(restored(Element::Congrats, {1280, 1024}), std::nullopt); // empty left key
    EXPECT_EQ(restored(Element::Progress, {1280, 1024}), std::nullopt); // blanks are trimmed
    EXPECT_EQ(restored(Element::LevelLabel, {1280, 1024}), QPoint(320, 0));
}

TEST_F(LayoutPositionsTest,
       RestoreOrderIsLeftsOfTheListedElementsWithTheButtonGroupBeforeThePicture) {
    const std::vector<Element> expected = {
        Element::MainTitle,     Element::Subtitle,     Element::Winners,    Element::Congrats,
        Element::LevelSelector, Element::Progress,     Element::LevelLabel, Element::StartButton,
        Element::StopButton,    Element::ButtonHandle, Element::Picture};
    const auto order = layout::restoreOrder();
    EXPECT_EQ(std::vector<Element>(order.begin(), order.end()), expected);
}

// The positions are built in exit order as (10·i, −i), so each pair in the file shows its place in
// that order. That order differs from the restore order tested above.
TEST_F(LayoutPositionsTest, ExitWritesTheScreenSizeThenTheElevenPairsInItsOrder) {
    std::vector<layout::Position> positions;
    int i = 0;
    for (Element element : layout::exitOrder()) {
        ++i;
        positions.push_back({element, QPoint(10 * i, -i)});
    }
    ConfigFile file = config();
    // ASSERT stops the test if the write fails, before the file text is compared.
    ASSERT_TRUE(layout::writeExitPositions(file, {1366, 768}, positions));
    EXPECT_EQ(fileText(), cp("[weizhi]\r\n屏幕宽度=1366\r\n屏幕高度=768\r\n"
                             "[zweizhi]\r\n"
                             "标签1左边=10\r\n标签1顶边=-1\r\n"
                             "标签2左边=20\r\n标签2顶边=-2\r\n"
                             "超级按钮_开始左边=30\r\n超级按钮_开始顶边=-3\r\n"
                             "超级按钮_停止左边=40\r\n超级按钮_停止顶边=-4\r\n"
                             "透明标签_按钮移动左边=50\r\n透明标签_按钮移动顶边=-5\r\n"
                             "透明标签_恭喜左边=60\r\n透明标签_恭喜顶边=-6\r\n"
                             "标签_中奖人左边=70\r\n标签_中奖人顶边=-7\r\n"
                             "动画框_奖品图片左边=80\r\n动画框_奖品图片顶边=-8\r\n"
                             "透明标签_奖项等级左边=90\r\n透明标签_奖项等级顶边=-9\r\n"
                             "组合框1左边=100\r\n组合框1顶边=-10\r\n"
                             "透明标签_抽取进度左边=110\r\n透明标签_抽取进度顶边=-11\r\n"));

    // What the exit wrote comes back unchanged on the same screen.
    for (const layout::Position& p : positions)
        EXPECT_EQ(restored(p.element, {1366, 768}), p.pos);
}
