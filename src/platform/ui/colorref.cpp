/*
 * Converts between QColor and the 0x00BBGGRR value: red in bits 0 to 7, green 8 to 15, blue 16 to
 * 23.
 */
#include "platform/ui/colorref.h"

QColor colourFromColorref(quint32 colorref) {
    return QColor(int(colorref & 0xFF), int((colorref >> 8) & 0xFF), int((colorref >> 16) & 0xFF));
}

quint32 colorrefFromColour(const QColor& colour) {
    // toRgb lets colours given in other specs yield RGB channels; alpha is dropped.
    const QColor rgb = colour.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}
