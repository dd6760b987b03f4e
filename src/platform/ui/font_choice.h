#pragma once

#include "platform/dialogs.h"

#include <QColor>
#include <QFont>

class QWidget;

// Between the font dialog's choice and a widget's font.

// base with the chosen face (when given), point size (when above 0) and styles.
QFont fontWithChoice(QFont base, const FontChoice& choice);

// The choice that describes this font and text colour.
FontChoice fontChoiceOf(const QFont& font, int pointSize, const QColor& colour);

// The size the font dialog and the stored settings speak of: points. Fonts created with a
// pixel height report their size through the widget's resolution.
int pointSizeOf(const QWidget* widget);
