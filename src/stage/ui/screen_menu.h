#pragma once

#include <QList>
#include <QObject>

class DrawWindow;
class QAction;
class QScreen;

// The choice of screen under "界面大小" when more than one screen is attached (a laptop with a
// projector as an extended desktop): one checkable entry per screen, named screenChoice1,
// screenChoice2, ... in the order the system lists the screens, the stage screen checked. With
// one screen the menu shows no such entry. The entries follow screens being attached and
// detached.
class ScreenMenu : public QObject {
    Q_OBJECT
  public:
    explicit ScreenMenu(DrawWindow& window, QObject* parent = nullptr);

    QList<QAction*> entries() const { return m_entries; }
    // "屏幕2：HDMI-1（1920×1080）"
    static QString entryText(int number, const QScreen& screen);

  signals:
    void screenChosen(QScreen* screen);

  private:
    void rebuild();
    void updateChecks();

    DrawWindow& m_window;
    QAction* m_separator = nullptr;
    QList<QAction*> m_entries;
};
