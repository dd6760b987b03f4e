#pragma once

#include <functional>

// What start-up and exit need of the layout editing: the window size mode from 界面大小, the
// saved positions carried to this screen, and the positions written at exit (the reference
// screen size, then the eleven pairs). An empty call does nothing.
struct LayoutCalls {
    std::function<void()> applyStoredWindowMode;
    std::function<void()> restorePositions;
    std::function<void()> writeExitPositions;
};
