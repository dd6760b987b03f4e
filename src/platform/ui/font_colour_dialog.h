#pragma once

#include "platform/dialogs.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <optional>

class QFontDialog;
class QPushButton;

// The font choice with its text colour in one dialog: Qt's font panel and a colour swatch
// that opens the colour chooser, as the operator knows it from the system font dialog.
class FontColourDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FontColourDialog(QWidget* parent = nullptr);

    // What the operator chose. When nothing was changed since setChoice(), exactly the choice
    // given there, so confirming without a change changes nothing.
    FontChoice choice() const;
    // Opens on this font and colour: on the face and style that really show for it (a face
    // that is not installed shows through its substitute), at its size.
    void setChoice(const FontChoice& current);
    void setColour(const QColor& colour);

  private:
    void pickColour();

    QFontDialog* m_fonts = nullptr;
    QPushButton* m_swatch = nullptr;
    QColor m_colour = Qt::black;
    std::optional<FontChoice> m_offered;
    QFont m_offeredPanel; // the panel's font right after setChoice()
};
