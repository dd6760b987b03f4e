#pragma once

#include "platform/dialogs.h"

#include <QColor>
#include <QDialog>

class QFontDialog;
class QPushButton;

// The font choice with its text colour in one dialog: Qt's font panel and a colour swatch
// that opens the colour chooser, as the operator knows it from the system font dialog.
class FontColourDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FontColourDialog(QWidget* parent = nullptr);

    FontChoice choice() const;
    // Opens on this font and colour.
    void setChoice(const FontChoice& current);
    void setColour(const QColor& colour);

  private:
    void pickColour();

    QFontDialog* m_fonts = nullptr;
    QPushButton* m_swatch = nullptr;
    QColor m_colour = Qt::black;
};
