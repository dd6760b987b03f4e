/*
 * Drives the font controller through the real Qt dialogs and answers the dialog by clicking its
 * own buttons, the way an operator would. Each case ties a menu label to the draw-window widget it
 * styles and to the config keys it writes. chooseAndPress starts a polling timer before calling
 * choose, so the timer can find the modal dialog, read its font panel and click a button. The
 * tests compare the dialog's opening font with the font the label resolves to. They also check
 * that Ok without a change leaves the label and the stored keys exactly as they were.
 */
#include "app/ui/cjk_fonts.h"
#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"
#include "platform/ui/font_colour_dialog.h"
#include "platform/ui/qt_dialogs.h"
#include "settings/ui/font_controller.h"
#include "stage/ui/winners_label.h"
#include "support/gui/commands_fixture.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QTimer>
#include <functional>

// The font controller with the real font dialog, answered with its buttons as the operator
// answers it, on the designed faces of the draw screen (宋体 shows through its substitute).
class RealFontDialogTest : public CommandsTest {
  protected:
    // The fonts are installed before the base setup runs, so anything that setup creates can
    // already resolve these faces.
    void SetUp() override {
        cjk_fonts::install();
        CommandsTest::SetUp();
    }

    // Runs the command of this label; when the dialog shows, look sees the font its panel
    // opened on, then the button (QDialogButtonBox::Ok or Cancel) is clicked.
    void chooseAndPress(FontController::Label label, QDialogButtonBox::StandardButton button,
                        QFont* panelFont = nullptr) {
        QtDialogs dialogs(&window());
        FontController commands(window(), program().config(), dialogs, state());
        bool shown = false;
        // The click has to come from a timer because the helper only checks `shown` after choose
        // returns. The timer's ticks therefore run while the modal dialog is open.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* dialog = qobject_cast<FontColourDialog*>(QApplication::activeModalWidget());
            // Ticks before the dialog is up, or while some other modal widget is active, do
            // nothing. Polling then continues every 5 ms.
            if (!dialog || !dialog->isVisible())
                return;
            // The timer is stopped so that only one click is made. deleteLater is used because
            // this code runs inside the timer's own timeout signal.
            poll->deleteLater();
            poll->stop();
            shown = true;
            if (panelFont)
                *panelFont = dialog->findChild<QFontDialog*>()->currentFont();
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(button),
                              Qt::LeftButton);
        });
        poll->start();
        commands.choose(label);
        // A fatal failure here returns only from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(shown);
    }

    // The stored text of one label's face, size and colour keys, compared field by field.
    struct Stored {
        QString face, size, colour;
        bool operator==(const Stored&) const = default;
    };
    Stored storedFont(const keys::FontKeys& fontKeys) {
        return {stored(fontKeys.face), stored(fontKeys.size), stored(fontKeys.colour)};
    }
};

namespace {
struct Case {
    FontController::Label label;
    // A plain function pointer that picks the label out of the window. The Winners lambda names
    // its return type so that it converts to this pointer type.
    TransparentLabel* (*widget)(const DrawWindow&);
    keys::FontKeys keys;
};
const Case kCases[] = {
    {FontController::Label::MainTitle, [](const DrawWindow& w) { return w.mainTitle(); },
     keys::kMainTitleFont},
    {FontController::Label::Subtitle, [](const DrawWindow& w) { return w.subtitle(); },
     keys::kSubtitleFont},
    {FontController::Label::Winners,
     [](const DrawWindow& w) -> TransparentLabel* { return w.winnersLabel(); }, keys::kWinnerFont},
    {FontController::Label::Congratulation, [](const DrawWindow& w) { return w.congratsLabel(); },
     keys::kCongratsFont},
};
} // namespace

TEST_F(RealFontDialogTest, OpensOnTheFaceStyleAndSizeTheLabelShows) {
    for (const Case& c : kCases) {
        const QWidget* label = c.widget(window());
        SCOPED_TRACE(label->objectName().toStdString());
        QFont panel;
        ASSERT_NO_FATAL_FAILURE(chooseAndPress(c.label, QDialogButtonBox::Cancel, &panel));
        // QFontInfo gives the face actually resolved, so a requested family that is substituted is
        // compared by what shows.
        const QFontInfo shown(label->font());
        const QFontInfo opened(panel);
        EXPECT_EQ(opened.family(), shown.family());
        EXPECT_EQ(opened.styleName(), shown.styleName());
        EXPECT_EQ(opened.bold(), shown.bold());
        // Size is compared through pointSizeOf rather than QFontInfo.
        EXPECT_EQ(panel.pointSize(), pointSizeOf(label));
    }
}

TEST_F(RealFontDialogTest, ConfirmingWithoutAChangeChangesNothing) {
    for (const Case& c : kCases) {
        TransparentLabel* label = c.widget(window());
        SCOPED_TRACE(label->objectName().toStdString());
        // A cancel stores the label as it stands.
        ASSERT_NO_FATAL_FAILURE(chooseAndPress(c.label, QDialogButtonBox::Cancel));
        const QFont font = label->font();
        const QColor colour = textColour(label);
        const QSize size = label->size();
        const Stored keys = storedFont(c.keys);
        // Guards that the cancel really wrote the face key before it serves as the baseline.
        ASSERT_NE(keys.face, QStringLiteral("<missing>"));

        // Ok with the panel untouched must leave font, resolved family, colour, widget size and
        // all three stored keys equal to the baseline.
        ASSERT_NO_FATAL_FAILURE(chooseAndPress(c.label, QDialogButtonBox::Ok));
        EXPECT_EQ(label->font(), font);
        EXPECT_EQ(QFontInfo(label->font()).family(), QFontInfo(font).family());
        EXPECT_EQ(textColour(label), colour);
        EXPECT_EQ(label->size(), size);
        EXPECT_EQ(storedFont(c.keys), keys);
    }
}
