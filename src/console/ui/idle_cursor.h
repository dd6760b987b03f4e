#pragma once

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

// Hides the mouse cursor over the show after it has rested for a while, and shows it again
// as soon as the mouse moves, so the audience never watches a pointer sit on the projector.
class IdleCursor : public QObject {
    Q_OBJECT
  public:
    static constexpr int kIdleMs = 2000;

    explicit IdleCursor(QWidget& show, QObject* parent = nullptr);
    ~IdleCursor() override;

    // Off, the cursor is never hidden (and is shown again at once).
    void setEnabled(bool enabled);
    bool isHidden() const { return m_hidden; }
    QTimer* timer() const { return m_timer; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void hideIfOverShow();
    void reveal();

    QPointer<QWidget> m_show;
    QTimer* m_timer = nullptr;
    bool m_enabled = false;
    bool m_hidden = false;
};
