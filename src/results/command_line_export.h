#pragma once

#include "platform/terminal_answer.h"

#include <QStringList>

// "sortilo export EVENT_FOLDER OUTPUT.{xlsx,csv,txt}": the event's results written to a file
// from the terminal, without a window (for scripts and over SSH).
namespace command_line_export {

// arguments are the words after "export". Exit code 0 with a one-line summary, 1 with a plain
// message when there is nothing to export or the file cannot be written, 2 for a wrong use.
TerminalAnswer run(const QStringList& arguments);

QString usage(); // the synopsis line for --help

} // namespace command_line_export
