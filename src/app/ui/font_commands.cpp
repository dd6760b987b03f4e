/*
 * Binds the font menu entries to the draw window's labels. Choosing one opens the font dialog
 * seeded with the label's current font and colour, applies the choice, writes face, size and
 * colour to the configuration, and resizes the label to fit. The Entry table links each menu text
 * to its label and configuration keys, and pointSizeOf turns any font into whole points for the
 * dialog, the stored size and the sizing alike.
 */
#include "app/ui/font_commands.h"

#include "app/ui/draw_window.h"
#include "config/config_keys.h"
#include "draw/draw_state.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "platform/ui/colorref.h"
#include "platform/ui/transparent_label.h"

#include <QAction>

namespace {

struct Entry {
    const char* menuText;
    FontCommands::Label label;
    keys::FontKeys fontKeys;
};

constexpr Entry kEntries[] = {
    {"主标题", FontCommands::Label::MainTitle, keys::kMainTitleFont},
    {"副标题", FontCommands::Label::Subtitle, keys::kSubtitleFont},
    {"滚动及抽取结果", FontCommands::Label::Winners, keys::kWinnerFont},
    {"恭喜提示", FontCommands::Label::Congratulation, keys::kCongratsFont},
};

const Entry& entryFor(FontCommands::Label label) {
    for (const Entry& entry : kEntries)
        if (entry.label == label)
            return entry;
    // A label missing from the table falls back to the first entry, so a reference is always
    // returned.
    return kEntries[0];
}

FontChoice currentChoice(const QWidget* label) {
    const QFont font = label->font();
    FontChoice current;
    current.family = font.family();
    current.pointSize = FontCommands::pointSizeOf(label);
    current.bold = font.bold();
    current.italic = font.italic();
    current.underline = font.underline();
    current.strikeOut = font.strikeOut();
    // The colour travels in the same packed form that storeFont writes, so the dialog and the
    // stored value agree.
    current.colour = colorrefFromColour(textColour(label));
    return current;
}

void applyChoice(QWidget* label, const FontChoice& choice) {
    QFont font = label->font();
    // An empty family or a non-positive size from the dialog keeps the label's current one; the
    // style flags and the colour are always replaced.
    if (!choice.family.isEmpty())
        font.setFamilies({choice.family});
    if (choice.pointSize > 0)
        font.setPointSize(choice.pointSize);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    label->setFont(font);
    setTextColour(label, colourFromColorref(choice.colour));
}

void setHeight(QWidget* widget, int height) {
    widget->resize(widget->width(), height);
}

} // namespace

FontCommands::FontCommands(DrawWindow& window, const DrawState& state, QObject* parent)
    : QObject(parent), m_window(window), m_state(state) {
    for (const Entry& entry : kEntries) {
        if (QAction* action = window.menuAction(QString::fromUtf8(entry.menuText))) {
            const Label label = entry.label;
            // The label is copied into the lambda, so each connection keeps its own entry after
            // the loop moves on.
            connect(action, &QAction::triggered, this, [this, label] { choose(label); });
        }
    }
}

int FontCommands::pointSizeOf(const QWidget* label) {
    const QFont font = label->font();
    if (font.pointSize() > 0)
        return font.pointSize();
    if (font.pointSizeF() > 0)
        return qRound(font.pointSizeF());
    // A font set in pixels has no point size, so the pixels are converted at the label's dpi: 32
    // px at 96 dpi gives qRound(32 * 72 / 96) = 24 points.
    return qRound(font.pixelSize() * 72.0 / label->logicalDpiY());
}

void FontCommands::choose(Label label) {
    const Entry& entry = entryFor(label);
    QWidget* widget = labelWidget(label);
    if (const std::optional<FontChoice> choice =
            m_window.services().dialogs.chooseFontFrom(currentChoice(widget)))
        applyChoice(widget, *choice);
    // Cancelled or not, the stored font is the label's as it now stands.
    storeFont(widget, entry.fontKeys);
    adjustAfterChoice(label, widget);
}

QWidget* FontCommands::labelWidget(Label label) const {
    switch (label) {
    case Label::MainTitle:
        return m_window.mainTitle();
    case Label::Subtitle:
        return m_window.subtitle();
    case Label::Winners:
        return m_window.winnersLabel();
    case Label::Congratulation:
        break;
    }
    // Congratulation breaks out of the switch so that every path ends in a return.
    return m_window.congratsLabel();
}

void FontCommands::storeFont(const QWidget* label, const keys::FontKeys& fontKeys) {
    ConfigFile& config = m_window.config();
    // The face is stored as code-page bytes, the form storedFont hands back unconverted.
    config.write(fontKeys.face, codec::fromUnicode(label->font().family()));
    config.write(fontKeys.size, conv::numberToText(pointSizeOf(label)));
    config.write(fontKeys.colour, conv::numberToText(int(colorrefFromColour(textColour(label)))));
}

void FontCommands::adjustAfterChoice(Label label, QWidget* widget) {
    const int points = pointSizeOf(widget);
    switch (label) {
    case Label::MainTitle:
        // The height is 1.8 times the points, floored: a 40-point title gets a label 72 high.
        setHeight(widget, conv::floorToInt(points * 1.8));
        break;
    case Label::Subtitle:
        setHeight(widget, conv::floorToInt(points * 1.8));
        // The level caption and the progress line share the subtitle's colour.
        setTextColour(m_window.progressLabel(), textColour(widget));
        setTextColour(m_window.levelLabel(), textColour(widget));
        break;
    case Label::Winners:
        // One line per winner of the last started draw; before any draw there is none.
        setHeight(widget, conv::floorToInt(points * 2.0) * m_state.perDrawCount());
        break;
    case Label::Congratulation:
        // The congratulation label keeps its size.
        break;
    }
}
