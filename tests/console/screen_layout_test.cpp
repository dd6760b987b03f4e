/*
 * Checks screen_layout::place, which takes the attached screens, the primary index, the stored
 * screen name and the console's state. From these it picks a screen index for the show, one for
 * the console, and the console's next state. The table walks a projector removed, added back,
 * listed first or made primary, and a stored screen present or gone. With two or more screens a
 * shown console must never share the show's screen.
 */
#include "console/screen_layout.h"

#include <gtest/gtest.h>

namespace {

using screen_layout::Console;
using screen_layout::Screen;

// The monitor is the largest screen and lies right of the projector. This lets the stored-screen
// cases tell "the stored one" apart from "the largest one".
const Screen kLaptop{QStringLiteral("eDP-1"), {0, 0, 1280, 800}};
const Screen kProjector{QStringLiteral("HDMI-1"), {1280, 0, 1920, 1080}};
const Screen kMonitor{QStringLiteral("DP-2"), {3200, 0, 2560, 1440}};

const Console kHidden{};
const Console kOpenedByItself{true, true, false};
const Console kOpenedByOperator{true, false, false};
const Console kClosedByOperator{false, false, true};

// A change of screens: the screens after it, the stored choice of screen and the console as
// it was; the show must land on the audience's screen and the console beside it, never over it.
struct Case {
    const char* what;
    QList<Screen> screens;
    int primary;
    QString stored;
    Console before;
    int show;
    int console;
    Console after;
};

// Differs from kOpenedByItself only in its first flag. The console is hidden for lack of a second
// screen but still marked as opened by itself, so adding a projector brings it back.
const Console kGaveWay{false, true, false};

// clang-format off
const Case kCases[] = {
    {"projector removed: the console that opened by itself gives way",
     {kLaptop}, 0, {}, kOpenedByItself, 0, 0, kGaveWay},
    {"projector added back: the show goes there, the console comes back on the laptop",
     {kLaptop, kProjector}, 0, {}, kGaveWay, 1, 0, kOpenedByItself},
    {"projector removed: a console the operator opened stays for the rehearsal",
     {kLaptop}, 0, {}, kOpenedByOperator, 0, 0, kOpenedByOperator},
    {"projector added: a console closed on purpose stays closed",
     {kLaptop, kProjector}, 0, {}, kClosedByOperator, 1, 0, kClosedByOperator},
    {"projector added to a laptop alone: the console opens by itself",
     {kLaptop, kProjector}, 0, {}, kHidden, 1, 0, kOpenedByItself},
    {"projector listed first: the show still takes it",
     {kProjector, kLaptop}, 1, {}, kOpenedByItself, 0, 1, kOpenedByItself},
    {"primary changed to the projector: the show the other screen, the console the primary",
     {kLaptop, kProjector}, 1, {}, kOpenedByItself, 0, 1, kOpenedByItself},
    {"the stored screen attached: the show goes there rather than to the larger one",
     {kLaptop, kProjector, kMonitor}, 0, kProjector.name, kOpenedByItself, 1, 0, kOpenedByItself},
    {"the stored screen gone: the largest other screen takes the show",
     {kLaptop, kMonitor}, 0, kProjector.name, kOpenedByItself, 1, 0, kOpenedByItself},
    {"the stored screen is the primary: the console leaves it for the first other screen",
     {kLaptop, kProjector}, 0, kLaptop.name, kOpenedByItself, 0, 1, kOpenedByItself},
    {"the stored screen gone and one screen left: both on it, the console gives way",
     {kLaptop}, 0, kProjector.name, kOpenedByItself, 0, 0, kGaveWay},
    {"a primary index the system does not list counts as the first screen",
     {kLaptop, kProjector}, 5, {}, kOpenedByItself, 1, 0, kOpenedByItself},
};
// clang-format on

} // namespace

TEST(ScreenLayout, ScreensComingAndGoingPlaceTheShowAndTheConsole) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const screen_layout::Placement placement =
            screen_layout::place(c.screens, c.primary, c.stored, c.before);
        EXPECT_EQ(placement.showScreen, c.show);
        EXPECT_EQ(placement.consoleScreen, c.console);
        EXPECT_EQ(placement.console, c.after);
        // The rule checked here can hold only with two or more screens; with one screen, show and
        // console share it.
        if (c.screens.size() >= 2 && placement.console.shown) {
            EXPECT_NE(placement.showScreen, placement.consoleScreen);
        }
    }
}

// With no screen both indices are -1, even with a stored name and a console that was shown.
TEST(ScreenLayout, NoScreenAtAllPlacesNothing) {
    const screen_layout::Placement placement =
        screen_layout::place({}, 0, kProjector.name, kOpenedByItself);
    EXPECT_EQ(placement.showScreen, -1);
    EXPECT_EQ(placement.consoleScreen, -1);
}
