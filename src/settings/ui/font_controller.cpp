/*
 * Lets the operator pick the font and colour of four stage labels. A table ties each popup-menu
 * action to a label and to its three config keys, and the constructor connects every action to
 * choose. choose reads the label's current font, runs the font dialog and applies a changed
 * choice. It then stores face, size and colour, and resizes the label to fit its font.
 */
#include "settings/ui/font_controller.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_state.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/winners_label.h"

#include <QAction>

namespace {

// One row holds a pointer to the PopupMenu member that holds the action, the label that action
// edits, and the keys its font is stored under.
struct Entry {
    QAction* PopupMenu::*entry;
    FontController::Label label;
    keys::FontKeys fontKeys;
};

constexpr Entry kEntries[] = {
    {&PopupMenu::mainTitleFont, FontController::Label::MainTitle, keys::kMainTitleFont},
    {&PopupMenu::subtitleFont, FontController::Label::Subtitle, keys::kSubtitleFont},
    {&PopupMenu::winnersFont, FontController::Label::Winners, keys::kWinnerFont},
    {&PopupMenu::congratsFont, FontController::Label::Congratulation, keys::kCongratsFont},
};

// A linear search over the four rows; every Label value has a row.
const Entry& entryFor(FontController::Label label) {
    for (const Entry& entry : kEntries)
        if (entry.label == label)
            return entry;
    return kEntries[0];
}

FontChoice currentChoice(const QWidget* label) {
    return fontChoiceOf(label->font(), pointSizeOf(label), textColour(label));
}

void applyChoice(QWidget* label, const FontChoice& choice) {
    label->setFont(fontWithChoice(label->font(), choice));
    setTextColour(label, colourFromColorref(choice.colour));
}

// Changes only the height and keeps the current width.
void setHeight(QWidget* widget, int height) {
    widget->resize(widget->width(), height);
}

} // namespace

FontController::FontController(DrawWindow& window, ConfigFile& config, Dialogs& dialogs,
                               const DrawState& state, QObject* parent)
    : QObject(parent), m_window(window), m_config(config), m_dialogs(dialogs), m_state(state) {
    for (const Entry& entry : kEntries) {
        const Label label = entry.label;
        // The label is captured by value for each entry, so each connection calls choose with its
        // own label.
        connect(window.menu().*entry.entry, &QAction::triggered, this,
                [this, label] { choose(label); });
    }
}

void FontController::choose(Label label) {
    const Entry& entry = entryFor(label);
    QWidget* widget = labelWidget(label);
    const FontChoice current = currentChoice(widget);
    const std::optional<FontChoice> choice = m_dialogs.chooseFontFrom(current);
    // Confirmed without a change: the label keeps its font exactly as it is.
    if (choice && *choice != current)
        applyChoice(widget, *choice);
    // Cancelled or not, the stored font is the label's as it now stands.
    storeFont(widget, entry.fontKeys);
    adjustAfterChoice(label, widget);
}

QWidget* FontController::labelWidget(Label label) const {
    switch (label) {
    case Label::MainTitle:
        return m_window.mainTitle();
    case Label::Subtitle:
        return m_window.subtitle();
    case Label::Winners:
        return m_window.winnersLabel();
    case Label::Congratulation:
        // Congratulation leaves the switch and is served by the return after it.
        break;
    }
    return m_window.congratsLabel();
}

void FontController::storeFont(const QWidget* label, const keys::FontKeys& fontKeys) {
    ConfigFile& config = m_config;
    // The face is stored as code-page bytes, the size as the decimal point size, and the colour as
    // the colorref number in decimal.
    config.write(fontKeys.face, codec::fromUnicode(label->font().family()));
    config.write(fontKeys.size, conversions::numberToText(pointSizeOf(label)));
    config.write(fontKeys.colour,
                 conversions::numberToText(int(colorrefFromColour(textColour(label)))));
}

void FontController::adjustAfterChoice(Label label, QWidget* widget) {
    const int points = pointSizeOf(widget);
    switch (label) {
    case Label::MainTitle:
        // The height is the point size times 1.8, floored: a 20-point title gets 36.
        setHeight(widget, conversions::floorToInt(points * 1.8));
        break;
    case Label::Subtitle:
        setHeight(widget, conversions::floorToInt(points * 1.8));
        // The level caption and the progress line share the subtitle's colour.
        setTextColour(m_window.progressLabel(), textColour(widget));
        setTextColour(m_window.levelLabel(), textColour(widget));
        break;
    case Label::Winners:
        // One line per winner of the last started draw; before any draw there is none.
        setHeight(widget, conversions::floorToInt(points * 2.0) * m_state.perDrawCount());
        break;
    case Label::Congratulation:
        break;
    }
}
