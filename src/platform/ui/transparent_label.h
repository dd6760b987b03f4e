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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_shadow = true;
};

// The colour a label's text is drawn in.
void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);
