#pragma once

#include "platform/terminal_answer.h"

#include <QStringList>

// "sortilo import FILE EVENT-FOLDER [--columns 2,3] [--header] [--unique] [--sheet N]": writes
// the participant list of an event from a workbook, .csv or .txt file exactly as the menu
// entry "导入参与名单…" does, and prints the report. Answered on the terminal before any window
// exists, so it runs in scripts and over SSH.
namespace command_line_import {

// arguments: what follows "import".
TerminalAnswer run(const QStringList& arguments);

QString usage();

} // namespace command_line_import
