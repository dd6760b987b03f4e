#pragma once

#include <QLabel>

// A label whose text is drawn straight over whatever lies behind it (the background picture),
// without a box, with a soft shadow so it stays readable on a busy picture. The text colour is
// the palette's WindowText (see setTextColour).
class TransparentLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TransparentLabel(QWidget* parent = nullptr);

    void setShadow(bool on);
    bool shadow() const { return m_shadow; }

    // A single line too wide for the part of the label its parent shows is drawn in a smaller
    // size that fits (a long title never runs off the screen's edge). The label's own font
    // stays as the operator chose it.
    void setShrinkToFit(bool on);
    // The font the text is drawn in now.
    QFont paintedFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_shadow = true;
    bool m_shrinkToFit = false;
};

// The colour a label's text is drawn in.
void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);
