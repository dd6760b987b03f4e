#pragma once

#include <functional>

// The operator's own actions that a command from the network runs, given by the program
// that composes the console and the service: the same code as the console's clicks and the
// clicker's keys, so a command meets exactly the rules a key press meets.
struct ShowCommands {
    std::function<void(int level)> chooseLevel; // a click on the level in the console
    std::function<void()> levelUp;              // the clicker's PageUp
    std::function<bool()> blackoutActive;
    std::function<void()> toggleBlackout; // the B key
};
