#pragma once

#include <QAbstractButton>
#include <QColor>

// A button drawn as a picture: a rounded, glossy face (corner ellipse 22 x 22) with its caption,
// and a hint text shown as a tooltip. Only its rounded face reacts to the mouse. The space key is
// left to the window (it starts and stops the draw), so the button never clicks on space itself.
class ImageButton : public QAbstractButton {
    Q_OBJECT
  public:
    struct Look {
        QColor faceTop;
        QColor faceBottom;
        QColor border;
        QColor text;
    };
    static Look goldLook();    // gold face, deep red caption
    static Look crimsonLook(); // crimson face, gold caption

    explicit ImageButton(QWidget* parent = nullptr);
    void setLook(const Look& look);
    const Look& look() const { return m_look; }

    static constexpr int kCornerEllipse = 22;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    Look m_look;
    bool m_hovered = false;
};
