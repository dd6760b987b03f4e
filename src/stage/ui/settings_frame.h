#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QPoint>
#include <QPointer>

class QLabel;

// The frame that holds the prize settings panel (外形框1): its icon, title, column header and
// close mark. The panel's fields come in a group box handed over with attachGroupBox. Pressing
// the left button on the frame, its title or its icon drags the whole frame until the button
// is released (nothing is saved); a frame that is a window of its own moves on the desktop. The
// close mark hides the frame and emits closedByOperator.
class SettingsFrame : public QFrame {
    Q_OBJECT
  public:
    explicit SettingsFrame(QWidget* parent = nullptr);

    static constexpr QRect kDesignedGeometry{16, 144, 268, 464};
    static constexpr QRect kGroupBoxGeometry{2, 20, 264, 444};

    // Puts the panel's group box (分组框1) into the frame at its designed place, under the
    // header and the close mark. The frame takes ownership.
    void attachGroupBox(QGroupBox* groupBox);
    QGroupBox* groupBox() const { return m_groupBox; }

    QLabel* icon() const { return m_icon; }
    QLabel* title() const { return m_title; }
    QLabel* header() const { return m_header; }
    QLabel* closeMark() const { return m_close; }

  signals:
    void closedByOperator();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildParts();
    QPoint positionSpace(const QPoint& global) const;

    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_close = nullptr;
    QPointer<QGroupBox> m_groupBox;
    bool m_dragging = false;
    QPoint m_dragOffset; // mouse position minus frame position, where the frame moves
};
