#pragma once

#include "stage/layout_positions.h"

#include <QObject>
#include <QSize>
#include <vector>

class ConfigFile;
class ControlDragger;
class DrawWindow;
class QScreen;
class ScreenMenu;

// Layout editing of the draw screen: Ctrl-drags of the movable controls (each written to
// peizhi.a the moment it ends), the saved layout carried to the current screen at start-up, the
// positions written at exit, and the window size mode behind the menu entries "窗口" and "全屏".
//
// Start-up and shutdown call:
//   applyStoredWindowMode()  configuration step: 界面大小 ("窗口" or full screen); the window
//                            then shows in that mode with a plain show()
//   restorePositions()       after the default layout, as the last placement
//   writeExitPositions()     at exit: weizhi, then the eleven pairs of zweizhi
// (the overloads with a size take the screen explicitly; without, the stage screen's size).
// With several screens the operator also chooses the screen under "界面大小" (ScreenMenu).
class LayoutController : public QObject {
    Q_OBJECT
  public:
    LayoutController(DrawWindow& window, ConfigFile& config, QObject* parent = nullptr);
    ~LayoutController() override;

    // The stage screen's size, the size the layout is saved at and scaled to.
    QSize screenSize() const;

    // Moves every element whose position was saved to it, scaled from the saved screen size to
    // this one. Elements never saved keep their places.
    void restorePositions(QSize screen);
    void restorePositions() { restorePositions(screenSize()); }

    // Where the eleven elements are now, in the order the exit writes them.
    std::vector<layout::Position> currentPositions() const;
    // weizhi/屏幕宽度, 屏幕高度 = screen, then the current positions. False when a write failed.
    bool writeExitPositions(QSize screen);
    bool writeExitPositions() { return writeExitPositions(screenSize()); }

    // The window size mode: border, geometry, check marks and 界面大小. The window may be
    // hidden (start-up): it then shows in this mode with show().
    void applyWindowMode(bool windowed);
    void applyStoredWindowMode();
    // The operator chose another screen: the window moves there in its mode, and the screen
    // elements keep their places in proportion to the screen's size.
    void moveToScreen(QScreen* screen);
    ScreenMenu& screenMenu() const { return *m_screenMenu; }

    ControlDragger& dragger() const { return *m_dragger; }

  protected:
    // The prize name goes wherever the picture goes, however it got there.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DrawWindow& m_window;
    ConfigFile& m_config;
    ControlDragger* m_dragger = nullptr;
    ScreenMenu* m_screenMenu = nullptr;
};
