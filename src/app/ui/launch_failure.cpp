/*
 * Writes a start-up error to stderr every time, and also shows it in a stop-style message box when
 * the Qt platform displays windows; returns the exit code.
 */
#include "app/ui/launch_failure.h"

#include "platform/dialogs.h"

#include <cstdio>

namespace launch_failure {

// An empty platform name counts as no screen.
bool hasScreen(const QString& platformName) {
    return !platformName.isEmpty() && platformName != QLatin1String("offscreen") &&
           platformName != QLatin1String("minimal");
}

int report(const QString& error, Dialogs& dialogs, const QString& platformName) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    if (hasScreen(platformName))
        dialogs.messageBox(error, msgbox::kOkStop, QStringLiteral("Sortilo 无法启动"));
    return kExitCode;
}

} // namespace launch_failure
