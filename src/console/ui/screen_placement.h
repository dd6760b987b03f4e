#pragma once

#include <QObject>

class ConfigFile;
class DrawWindow;
class QScreen;
class QWidget;

// Where the show and the console go. On an extended desktop the show fills its stage screen
// (the projector) and the console sits on another screen, the primary by default. When a
// screen is attached or detached while the program runs, the show is put back on its stage
// screen and the console on another one; with a single screen left, a console that the
// two-screen start opened gives way, so the show is never behind it.
class ScreenPlacement : public QObject {
    Q_OBJECT
  public:
    ScreenPlacement(DrawWindow& show, QWidget& console, ConfigFile& config,
                    QObject* parent = nullptr);

    static bool severalScreens();
    // The screen for the console given the show's: the primary unless the show is there,
    // then the first other screen; the show's own screen when it is the only one.
    static QScreen* consoleScreen(const QScreen* showScreen);

    // Opens the console on its screen (at most its designed size, centred there).
    void openConsole();
    // Start-up: with several screens the console opens by itself.
    void openForSeveralScreens();
    // The operator opened or closed the console: a console closed on purpose stays closed when
    // screens come and go; one opened on purpose stays open with a single screen.
    void operatorToggled(bool open);

  private:
    void placeConsole();
    void onScreensChanged();

    DrawWindow& m_show;
    QWidget& m_console;
    ConfigFile& m_config;
    bool m_openedByItself = false;
    bool m_closedByOperator = false;
};
