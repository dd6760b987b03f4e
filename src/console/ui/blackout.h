#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Blackout of the projector, as presentation software has it: a black curtain over the whole
// show that stays above every control of the show (whatever raises itself later) until it is
// lifted. The show keeps its state behind it.
class Blackout : public QObject {
    Q_OBJECT
  public:
    explicit Blackout(QWidget& show, QObject* parent = nullptr);

    bool isActive() const;
    void setActive(bool active);
    void toggle() { setActive(!isActive()); }
    QWidget* curtain() const { return m_curtain; }

  signals:
    void activeChanged(bool active);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void keepOnTop();

    QWidget& m_show;
    QPointer<QWidget> m_curtain;
};
