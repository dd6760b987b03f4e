#pragma once

#include <QObject>

class DrawWindow;

// Keys that work anywhere in the program: F1 asks for the results window
// (DrawWindow::resultsRequested), Ctrl+Shift+K shows the switch label.
class HotKeys : public QObject {
    Q_OBJECT
  public:
    explicit HotKeys(DrawWindow& window);
};
