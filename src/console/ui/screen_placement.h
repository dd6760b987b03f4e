#pragma once

#include "console/screen_layout.h"

#include <QObject>

class ConfigFile;
class DrawWindow;
class QScreen;
class QWidget;

// Where the show and the console go. On an extended desktop the show fills its stage screen
// (the projector) and the console sits on another screen, the primary by default. When a
// screen is attached, detached or made primary while the program runs, the placement is worked
// out afresh (screen_layout::place) and applied: the show goes back to its screen, the console
// to another one; with a single screen left, a console that the two-screen start opened gives
// way, so the show is never behind it.
class ScreenPlacement : public QObject {
    Q_OBJECT
  public:
    ScreenPlacement(DrawWindow& show, QWidget& console, ConfigFile& config,
                    QObject* parent = nullptr);

    static bool severalScreens();
    // The screens as the placement sees them, in the system's order.
    static QList<screen_layout::Screen> describeScreens();

    // Opens the console on its screen (at most its designed size, centred there).
    void openConsole();
    // Start-up: with several screens the console opens by itself.
    void openForSeveralScreens();
    // The operator opened or closed the console: a console closed on purpose stays closed when
    // screens come and go; one opened on purpose stays open with a single screen.
    void operatorToggled(bool open);

    // Applies the placement for the screens attached now (called when they change).
    void onScreensChanged();

  private:
    void placeConsole();
    void placeConsoleOn(QScreen* screen);
    screen_layout::Console consoleState() const;

    DrawWindow& m_show;
    QWidget& m_console;
    ConfigFile& m_config;
    bool m_openedByItself = false;
    bool m_closedByOperator = false;
};
