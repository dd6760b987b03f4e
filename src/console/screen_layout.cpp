/*
 * Chooses the show's and the console's screens from the screen list, the primary index and the
 * stored screen name, then updates the console's shown state. place picks the show's screen
 * through stageScreen, then the console's through consoleScreen, and finally applies the rules for
 * opening or hiding the console.
 */
#include "console/screen_layout.h"

#include "stage/projector_choice.h"

namespace screen_layout {
namespace {

int stageScreen(const QList<Screen>& screens, int primary, const QString& storedScreen) {
    // A stored name that matches no attached screen falls back to the default projector choice.
    if (!storedScreen.isEmpty())
        for (int i = 0; i < int(screens.size()); ++i)
            if (screens[i].name == storedScreen)
                return i;
    QList<QSize> sizes;
    for (const Screen& screen : screens)
        sizes << screen.geometry.size();
    return projector_choice::defaultStageScreen(sizes, primary);
}

} // namespace

// Worked cases: show 1, primary 0, count 2 gives 0; show 0, primary 0, count 2 gives 1; show 0,
// count 1 gives 0.
int consoleScreen(int show, int primary, int count) {
    if (count <= 0)
        return -1;
    if (primary >= 0 && primary < count && primary != show)
        return primary;
    for (int i = 0; i < count; ++i)
        if (i != show)
            return i;
    return show;
}

Placement place(const QList<Screen>& screens, int primary, const QString& storedScreen,
                Console console) {
    Placement placement;
    const int count = int(screens.size());
    if (count == 0)
        return placement; // nothing to place on; the windows stay until a screen comes
    // An out-of-range primary is treated as screen 0, so stageScreen and consoleScreen always
    // receive a valid index.
    if (primary < 0 || primary >= count)
        primary = 0;
    placement.showScreen = stageScreen(screens, primary, storedScreen);
    placement.consoleScreen = consoleScreen(placement.showScreen, primary, count);
    // closedByOperator keeps a console the operator closed from reopening. With fewer than two
    // screens, only a console that opened by itself is hidden, and its openedByItself flag stays
    // set.
    if (count >= 2 && !console.shown && !console.closedByOperator) {
        console.shown = true;
        console.openedByItself = true;
    } else if (count < 2 && console.shown && console.openedByItself) {
        console.shown = false;
    }
    placement.console = console;
    return placement;
}

} // namespace screen_layout
