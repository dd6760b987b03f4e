#pragma once

#include <QHash>
#include <QObject>

class DrawWindow;
class QKeyEvent;
class QMouseEvent;
namespace stage {
struct ControlSpec;
}

// The draw screen's keyboard and mouse rules:
// - space, while the window or the level selector has the focus and the settings frame is
//   hidden, asks for the start (one press, one request; a held key does not repeat it);
// - a left click on the titles, the winners and congratulation labels, the level label, the
//   level selector or the prize picture gives the focus back to the start button, so the space
//   key keeps working;
// - a right press on the controls marked for it opens the popup menu.
class InputRules : public QObject {
    Q_OBJECT
  public:
    explicit InputRules(DrawWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool onKeyPress(QKeyEvent* event);
    bool onMousePress(const stage::ControlSpec& spec, QMouseEvent* event);

    DrawWindow& m_window;
    QHash<QObject*, const stage::ControlSpec*> m_controls;
};
