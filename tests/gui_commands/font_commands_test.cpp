/*
 * Drives the font menu entries through CommandsTest: each test queues the font dialog's answer,
 * triggers an entry by its menu text, then checks the label, the labels that share its colour and
 * the font keys in the configuration. A queued std::nullopt plays a cancelled dialog. The tests
 * cover the height rules for the titles and the winners label, the fixed congratulation height,
 * and what survives a destroy and re-create of the fixture, where only face, size and colour are
 * stored.
 */
#include "app/ui/font_commands.h"
#include "app/ui/window_configuration.h"
#include "commands_fixture.h"
#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"

#include <QFontInfo>

namespace {

// Sets only family, size and colour; the other FontChoice fields keep their defaults unless a test
// sets them.
FontChoice font(const char* family, int pointSize, quint32 colour = 0x0000FFFF) {
    FontChoice choice;
    choice.family = QString::fromUtf8(family);
    choice.pointSize = pointSize;
    choice.colour = colour;
    return choice;
}

} // namespace

class FontCommandsTest : public CommandsTest {
  protected:
    // The answer is queued first so that it is waiting when the trigger opens the font dialog for
    // the entry.
    void choose(const char* entry, std::optional<FontChoice> answer) {
        dialogs().fontAnswers.push_back(answer);
        trigger(entry);
    }
};

// The expected heights are 1.8 times the point size: 40 points gives 72 pixels and 25 gives 45,
// for both titles.
TEST_F(FontCommandsTest, TitleHeightsFollowThePointSize) {
    struct Case {
        const char* entry;
        TransparentLabel* label;
        int points;
        int height;
    };
    for (const Case& c :
         {Case{"主标题", window().mainTitle(), 40, 72},
          Case{"主标题", window().mainTitle(), 25, 45}, Case{"副标题", window().subtitle(), 40, 72},
          Case{"副标题", window().subtitle(), 25, 45}}) {
        choose(c.entry, font("黑体", c.points));
        EXPECT_EQ(c.label->height(), c.height) << c.entry << " " << c.points;
        EXPECT_EQ(c.label->font().pointSize(), c.points);
    }
}

TEST_F(FontCommandsTest, AConfirmedChoiceIsShownAtOnceAndStored) {
    FontChoice choice = font("黑体", 30, 0x00112233);
    choice.bold = false;
    choice.italic = true;
    choice.underline = true;
    choice.strikeOut = true;
    choose("副标题", choice);

    const QFont shown = window().subtitle()->font();
    EXPECT_EQ(shown.family(), QStringLiteral("黑体"));
    EXPECT_EQ(shown.pointSize(), 30);
    EXPECT_FALSE(shown.bold());
    EXPECT_TRUE(shown.italic());
    EXPECT_TRUE(shown.underline());
    EXPECT_TRUE(shown.strikeOut());
    const QColor colour = colourFromColorref(0x00112233);
    EXPECT_EQ(textColour(window().subtitle()), colour);
    // The level caption and the progress line take the subtitle's colour.
    EXPECT_EQ(textColour(window().progressLabel()), colour);
    EXPECT_EQ(textColour(window().levelLabel()), colour);

    EXPECT_EQ(stored(keys::kSubtitleFont.face), QStringLiteral("黑体"));
    EXPECT_EQ(stored(keys::kSubtitleFont.size), QStringLiteral("30"));
    EXPECT_EQ(stored(keys::kSubtitleFont.colour), QString::number(0x00112233));
    // Only the subtitle's keys are written.
    EXPECT_EQ(stored(keys::kMainTitleFont.size), QStringLiteral("<missing>"));
}

// The first choose sets the label to 33 points; the second, cancelled, opening records what the
// dialog was offered, so fontCurrents[1] must equal the earlier confirmed choice.
TEST_F(FontCommandsTest, TheDialogOpensOnTheLabelsCurrentFont) {
    choose("恭喜提示", font("黑体", 33, 0x000080FF));
    choose("恭喜提示", std::nullopt);
    ASSERT_EQ(dialogs().fontCurrents.size(), 2);
    const FontChoice current = dialogs().fontCurrents[1];
    EXPECT_EQ(current.family, QStringLiteral("黑体"));
    EXPECT_EQ(current.pointSize, 33);
    EXPECT_EQ(current.colour, 0x000080FFu);
}

TEST_F(FontCommandsTest, ACancelRewritesTheKeysFromTheLabelAsItIs) {
    struct Case {
        const char* entry;
        keys::FontKeys keys;
    };
    for (const Case& c :
         {Case{"主标题", keys::kMainTitleFont}, Case{"副标题", keys::kSubtitleFont},
          Case{"滚动及抽取结果", keys::kWinnerFont}, Case{"恭喜提示", keys::kCongratsFont}}) {
        // A confirmed choice first gives each label known values for the cancel to rewrite over
        // the damaged keys.
        choose(c.entry, font("黑体", 28, 0x00345678));
        // The keys are edited or lost behind the program's back.
        window().config().write(c.keys.face, "x");
        window().config().write(c.keys.size, "99");
        window().config().write(c.keys.colour, "");
        choose(c.entry, std::nullopt);
        EXPECT_EQ(stored(c.keys.face), QStringLiteral("黑体")) << c.entry;
        EXPECT_EQ(stored(c.keys.size), QStringLiteral("28")) << c.entry;
        EXPECT_EQ(stored(c.keys.colour), QString::number(0x00345678)) << c.entry;
    }
    // The height rule also runs after a cancel.
    window().mainTitle()->resize(window().mainTitle()->width(), 5);
    // The main title was last set to 28 points in the loop, so its height comes back to 50 from
    // that size and not the 5 pixels just forced.
    choose("主标题", std::nullopt);
    EXPECT_EQ(window().mainTitle()->height(), 50);
}

TEST_F(FontCommandsTest, TheDesignedPixelFontIsStoredInPoints) {
    choose("恭喜提示", std::nullopt);
    const QWidget* label = window().congratsLabel();
    // Converts the designed pixel size to points at the label's vertical DPI: for example 48
    // pixels at 96 DPI gives 36 points.
    const int points = qRound(label->font().pixelSize() * 72.0 / label->logicalDpiY());
    EXPECT_EQ(stored(keys::kCongratsFont.size), QString::number(points));
    EXPECT_EQ(stored(keys::kCongratsFont.colour), QString::number(0x0000FFFF)); // yellow
    EXPECT_EQ(pointSizeOf(label), points);
}

TEST_F(FontCommandsTest, TheWinnersLabelIsOneLinePerWinnerOfTheLastStartedDraw) {
    window().winnersLabel()->resize(window().winnersLabel()->width(), 70);
    choose("滚动及抽取结果", font("黑体", 30));
    EXPECT_EQ(window().winnersLabel()->height(), 0); // no draw yet

    defineLevel(2, "一等奖", "9", "3");
    loadParticipants(10);
    selectLevel("一等奖");
    drawLevel("一等奖");
    choose("滚动及抽取结果", font("黑体", 25));
    // The expected 150 pixels is three lines of 50 at 25 points, one line per winner of this draw.
    EXPECT_EQ(window().winnersLabel()->height(), 50 * 3);
}

// Unlike the titles, this label's height does not follow the point size: even 80 points leaves it
// unchanged.
TEST_F(FontCommandsTest, TheCongratulationKeepsItsHeight) {
    const int before = window().congratsLabel()->height();
    choose("恭喜提示", font("黑体", 80));
    EXPECT_EQ(window().congratsLabel()->height(), before);
}

TEST_F(FontCommandsTest, AfterARestartOnlyFaceSizeAndColourRemain) {
    FontChoice choice = font("黑体", 30, 0x00FF0000);
    choice.bold = false;
    choice.italic = true;
    choice.underline = true;
    choice.strikeOut = true;
    choose("副标题", choice);
    ASSERT_TRUE(window().subtitle()->font().underline()); // at once

    // Destroying and re-creating the fixture, then applying the window configuration, plays a
    // restart that sees only the stored keys, so the style flags chosen above are lost.
    f.destroy();
    f.create();
    window_configuration::apply(program());
    const QFont shown = window().subtitle()->font();
    EXPECT_EQ(shown.family(), QStringLiteral("黑体"));
    EXPECT_EQ(shown.pointSize(), 30);
    EXPECT_EQ(textColour(window().subtitle()), QColor(0, 0, 255));
    // The designed style: bold, upright, neither underlined nor struck out.
    EXPECT_TRUE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_FALSE(shown.underline());
    EXPECT_FALSE(shown.strikeOut());
}
