#pragma once

#include <QString>

// What the program answers on the terminal, without a window: the exit code and the texts for
// standard output and standard error.
struct TerminalAnswer {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};
