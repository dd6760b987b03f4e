/*
 * Translates between a FontChoice and QFont. It also reads a widget's size in points whatever unit
 * its font was set in.
 */
#include "platform/ui/font_choice.h"

#include "platform/ui/colorref.h"

#include <QWidget>

QFont fontWithChoice(QFont base, const FontChoice& choice) {
    // An empty family or a size of 0 keeps base's face or size; the four styles always overwrite
    // base.
    if (!choice.family.isEmpty())
        base.setFamilies({choice.family});
    if (choice.pointSize > 0)
        base.setPointSize(choice.pointSize);
    base.setBold(choice.bold);
    base.setItalic(choice.italic);
    base.setUnderline(choice.underline);
    base.setStrikeOut(choice.strikeOut);
    return base;
}

FontChoice fontChoiceOf(const QFont& font, int pointSize, const QColor& colour) {
    FontChoice choice;
    choice.family = font.family();
    choice.pointSize = pointSize;
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    // The colour is kept as a COLORREF value, the same form the settings store.
    choice.colour = colorrefFromColour(colour);
    return choice;
}

int pointSizeOf(const QWidget* widget) {
    const QFont font = widget->font();
    if (font.pointSize() > 0)
        return font.pointSize();
    if (font.pointSizeF() > 0)
        return qRound(font.pointSizeF());
    // A font set by pixel height converts through the vertical DPI: 16 px at 96 dpi gives 12
    // points.
    return qRound(font.pixelSize() * 72.0 / widget->logicalDpiY());
}
