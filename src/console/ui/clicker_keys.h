#pragma once

#include <QObject>
#include <QPointer>

class Blackout;
class DrawWindow;
class QKeyEvent;
class QWidget;

// The keys of a presenter's clicker, in the show and in the console:
// - PageDown acts as the space bar (start, stop, with the same rules);
// - PageUp asks for the next level up the list that still has places;
// - B or "." switches the blackout of the projector on and off.
// While the show is black, the start and stop keys do nothing on the show. Typing in an edit
// line keeps its letters, and keys the draw window already uses keep their meaning.
class ClickerKeys : public QObject {
    Q_OBJECT
  public:
    ClickerKeys(DrawWindow& show, QWidget& console, Blackout& blackout, QObject* parent = nullptr);

  signals:
    // PageDown in the console: the console's start/stop button.
    void consoleDrawRequested();
    // PageUp in the show or the console.
    void levelUpRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool onShowKey(QKeyEvent* event, QWidget* receiver);
    bool onConsoleKey(QKeyEvent* event, QWidget* receiver);
    bool isBlackoutKey(const QKeyEvent* event, QWidget* receiver) const;

    DrawWindow& m_show;
    QPointer<QWidget> m_console;
    Blackout& m_blackout;
};
