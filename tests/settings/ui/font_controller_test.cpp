/*
 * GUI tests of the font commands on the popup menu. choose() queues one answer for the fake font
 * dialog and triggers an entry, and the test then checks the label's font, colour and height and
 * the face, size and colour keys written for it. A confirmed FontChoice is shown at once. A cancel
 * still rewrites the keys from the label as it stands and reruns the height rule. After a restart
 * only face, size and colour are read back.
 */
#include "app/ui/window_configuration.h"
#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"
#include "settings/ui/font_controller.h"
#include "stage/ui/winners_label.h"
#include "support/gui/commands_fixture.h"

#include <QFontInfo>

namespace {

// The other style fields keep their FontChoice defaults. The default colour is the value the
// congratulation label is expected to store when left as designed.
FontChoice font(const char* family, int pointSize, quint32 colour = 0x0000FFFF) {
    FontChoice choice;
    choice.family = QString::fromUtf8(family);
    choice.pointSize = pointSize;
    choice.colour = colour;
    return choice;
}

} // namespace

class FontControllerTest : public CommandsTest {
  protected:
    // A member pointer to the action lets one helper serve all four font entries. A fatal failure
    // inside ends only this helper, not the caller's test.
    void choose(QAction* PopupMenu::*entry, std::optional<FontChoice> answer) {
        dialogs().fontAnswers.push_back(answer);
        ASSERT_NO_FATAL_FAILURE(trigger(entry));
    }
};

TEST_F(FontControllerTest, TitleHeightsFollowThePointSize) {
    struct Case {
        QAction* PopupMenu::*entry;
        TransparentLabel* label;
        int points;
        int height;
    };
    // The cases agree with a title height of points × 1.8: 40 points give 72 and 25 points give
    // 45, for both titles.
    for (const Case& c : {Case{&PopupMenu::mainTitleFont, window().mainTitle(), 40, 72},
                          Case{&PopupMenu::mainTitleFont, window().mainTitle(), 25, 45},
                          Case{&PopupMenu::subtitleFont, window().subtitle(), 40, 72},
                          Case{&PopupMenu::subtitleFont, window().subtitle(), 25, 45}}) {
        choose(c.entry, font("黑体", c.points));
        EXPECT_EQ(c.label->height(), c.height)
            << (window().menu().*c.entry)->text().toStdString() << " " << c.points;
        EXPECT_EQ(c.label->font().pointSize(), c.points);
    }
}

TEST_F(FontControllerTest, AConfirmedChoiceIsShownAtOnceAndStored) {
    FontChoice choice = font("黑体", 30, 0x00112233);
    choice.bold = false;
    choice.italic = true;
    choice.underline = true;
    choice.strikeOut = true;
    choose(&PopupMenu::subtitleFont, choice);

    const QFont shown = window().subtitle()->font();
    EXPECT_EQ(shown.family(), QStringLiteral("黑体"));
    EXPECT_EQ(shown.pointSize(), 30);
    EXPECT_FALSE(shown.bold());
    EXPECT_TRUE(shown.italic());
    EXPECT_TRUE(shown.underline());
    EXPECT_TRUE(shown.strikeOut());
    // colourFromColorref turns the raw value into the QColor the labels are compared with.
    const QColor colour = colourFromColorref(0x00112233);
    EXPECT_EQ(textColour(window().subtitle()), colour);
    // The level caption and the progress line take the subtitle's colour.
    EXPECT_EQ(textColour(window().progressLabel()), colour);
    EXPECT_EQ(textColour(window().levelLabel()), colour);

    // The size is stored as decimal point text, and the colour as the decimal of its raw value.
    EXPECT_EQ(stored(keys::kSubtitleFont.face), QStringLiteral("黑体"));
    EXPECT_EQ(stored(keys::kSubtitleFont.size), QStringLiteral("30"));
    EXPECT_EQ(stored(keys::kSubtitleFont.colour), QString::number(0x00112233));
    // Only the subtitle's keys are written.
    EXPECT_EQ(stored(keys::kMainTitleFont.size), QStringLiteral("<missing>"));
}

TEST_F(FontControllerTest, TheDialogOpensOnTheLabelsCurrentFont) {
    // The second call cancels. fontCurrents[1] is what the dialog opened with then, which is the
    // label's font as the first call left it.
    choose(&PopupMenu::congratsFont, font("黑体", 33, 0x000080FF));
    choose(&PopupMenu::congratsFont, std::nullopt);
    ASSERT_EQ(dialogs().fontCurrents.size(), 2);
    const FontChoice current = dialogs().fontCurrents[1];
    EXPECT_EQ(current.family, QStringLiteral("黑体"));
    EXPECT_EQ(current.pointSize, 33);
    EXPECT_EQ(current.colour, 0x000080FFu);
}

TEST_F(FontControllerTest, ACancelRewritesTheKeysFromTheLabelAsItIs) {
    struct Case {
        QAction* PopupMenu::*entry;
        keys::FontKeys keys;
    };
    for (const Case& c : {Case{&PopupMenu::mainTitleFont, keys::kMainTitleFont},
                          Case{&PopupMenu::subtitleFont, keys::kSubtitleFont},
                          Case{&PopupMenu::winnersFont, keys::kWinnerFont},
                          Case{&PopupMenu::congratsFont, keys::kCongratsFont}}) {
        choose(c.entry, font("黑体", 28, 0x00345678));
        // The keys are edited or lost behind the program's back.
        program().config().write(c.keys.face, "x");
        program().config().write(c.keys.size, "99");
        program().config().write(c.keys.colour, "");
        // The cancel rewrites all three keys from the label, overwriting the edited values.
        choose(c.entry, std::nullopt);
        EXPECT_EQ(stored(c.keys.face), QStringLiteral("黑体"))
            << (window().menu().*c.entry)->text().toStdString();
        EXPECT_EQ(stored(c.keys.size), QStringLiteral("28"))
            << (window().menu().*c.entry)->text().toStdString();
        EXPECT_EQ(stored(c.keys.colour), QString::number(0x00345678))
            << (window().menu().*c.entry)->text().toStdString();
    }
    // The height rule also runs after a cancel.
    window().mainTitle()->resize(window().mainTitle()->width(), 5);
    choose(&PopupMenu::mainTitleFont, std::nullopt);
    // The main title was last set to 28 points in the loop, and 28 × 1.8 = 50.4 gives 50.
    EXPECT_EQ(window().mainTitle()->height(), 50);
}

TEST_F(FontControllerTest, TheDesignedPixelFontIsStoredInPoints) {
    choose(&PopupMenu::congratsFont, std::nullopt);
    const QWidget* label = window().congratsLabel();
    // Pixels turn into points as pixels × 72 / logical DPI: 40 pixels at 96 DPI give 30 points.
    const int points = qRound(label->font().pixelSize() * 72.0 / label->logicalDpiY());
    EXPECT_EQ(stored(keys::kCongratsFont.size), QString::number(points));
    EXPECT_EQ(stored(keys::kCongratsFont.colour), QString::number(0x0000FFFF)); // yellow
    EXPECT_EQ(pointSizeOf(label), points);
}

TEST_F(FontControllerTest, TheWinnersLabelIsOneLinePerWinnerOfTheLastStartedDraw) {
    window().winnersLabel()->resize(window().winnersLabel()->width(), 70);
    choose(&PopupMenu::winnersFont, font("黑体", 30));
    EXPECT_EQ(window().winnersLabel()->height(), 0); // no draw yet

    // After this draw the label holds three lines, 50 pixels each with the 25-point font, giving
    // 150.
    defineLevel(2, "一等奖", "9", "3");
    loadParticipants(10);
    selectLevel("一等奖");
    drawLevel("一等奖");
    choose(&PopupMenu::winnersFont, font("黑体", 25));
    EXPECT_EQ(window().winnersLabel()->height(), 50 * 3);
}

TEST_F(FontControllerTest, TheCongratulationKeepsItsHeight) {
    const int before = window().congratsLabel()->height();
    choose(&PopupMenu::congratsFont, font("黑体", 80));
    // An 80-point font leaves the congratulation label's height unchanged.
    EXPECT_EQ(window().congratsLabel()->height(), before);
}

TEST_F(FontControllerTest, AfterARestartOnlyFaceSizeAndColourRemain) {
    FontChoice choice = font("黑体", 30, 0x00FF0000);
    choice.bold = false;
    choice.italic = true;
    choice.underline = true;
    choice.strikeOut = true;
    choose(&PopupMenu::subtitleFont, choice);
    ASSERT_TRUE(window().subtitle()->font().underline()); // at once

    // destroy and create rebuild the program over the same event folder, and
    // window_configuration::apply reads the stored keys back into the window.
    f.destroy();
    f.create();
    window_configuration::apply(program().parts());
    const QFont shown = window().subtitle()->font();
    EXPECT_EQ(shown.family(), QStringLiteral("黑体"));
    EXPECT_EQ(shown.pointSize(), 30);
    // The stored 0x00FF0000 has its high byte in blue, so it shows as (0, 0, 255).
    EXPECT_EQ(textColour(window().subtitle()), QColor(0, 0, 255));
    // The designed style: bold, upright, neither underlined nor struck out.
    EXPECT_TRUE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_FALSE(shown.underline());
    EXPECT_FALSE(shown.strikeOut());
}
