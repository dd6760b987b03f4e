#pragma once

#include "platform/terminal_answer.h"

#include <QString>
#include <QStringList>
#include <optional>

// The options that are answered on the terminal before any window exists, so that they work
// without a display: --help, --version, and an unknown option refused with the usage.
namespace command_line {

using Answer = TerminalAnswer;

// arguments[0] is the program. Nothing when the program should go on and open its window.
std::optional<Answer> answerWithoutWindow(const QStringList& arguments);

QString helpText();
QString versionText(); // "sortilo 4.8"

} // namespace command_line
