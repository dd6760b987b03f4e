#pragma once

#include <QString>

class Dialogs;

// A start that cannot go on (a folder given that does not exist): the reason goes to stderr
// for a terminal, and in a message box too when there is a screen to show it on, since a
// program started from a desktop launcher has no terminal.
namespace launch_failure {

inline constexpr int kExitCode = 2;

// Whether the Qt platform shows windows to somebody (not the offscreen or minimal platform).
bool hasScreen(const QString& platformName);

// Reports the error; returns kExitCode.
int report(const QString& error, Dialogs& dialogs, const QString& platformName);

} // namespace launch_failure
