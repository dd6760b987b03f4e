#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Where the show and the console go, worked out from the list of screens alone, so that every
// case of a screen attached, detached or made primary can be tried without a real screen.
namespace screen_layout {

struct Screen {
    QString name;
    QRect geometry;
};

// The console as the operator left it.
struct Console {
    bool shown = false;
    bool openedByItself = false;   // the start on several screens opened it
    bool closedByOperator = false; // closed on purpose while there were several screens
    friend bool operator==(const Console&, const Console&) = default;
};

struct Placement {
    int showScreen = -1;    // index of the show's screen; -1 when there is no screen at all
    int consoleScreen = -1; // index of the console's screen (the show's own when alone)
    Console console;        // the console after the change
};

// The console's screen given the show's: the primary unless the show is there, then the first
// other screen; the show's own screen when it is the only one.
int consoleScreen(int show, int primary, int count);

// The show takes the screen named by the operator's stored choice when it is attached, otherwise
// the default projector (the largest screen other than the primary). With several screens a
// console that was not closed on purpose is shown; with one screen a console that opened by
// itself gives way to the show (it comes back with the projector), one the operator opened
// stays.
Placement place(const QList<Screen>& screens, int primary, const QString& storedScreen,
                Console console);

} // namespace screen_layout
