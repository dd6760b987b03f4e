#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are stored as the decimal text of a 0x00BBGGRR value (red in the low byte).
QColor colourFromColorref(quint32 colorref);
quint32 colorrefFromColour(const QColor& colour);
