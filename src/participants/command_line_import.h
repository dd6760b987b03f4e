#pragma once

#include "platform/terminal_answer.h"

#include <QStringList>
#include <functional>

class EventFolder;

// "sortilo import FILE EVENT-FOLDER [--columns 2,3] [--header] [--unique | --keep-repeats]
// [--sheet N]": writes
// the participant list of an event from a workbook, .csv or .txt file exactly as the menu
// entry "导入参与名单…" does, and prints the report. Answered on the terminal before any window
// exists, so it runs in scripts and over SSH.
namespace command_line_import {

// Writes the settings of a new event into a folder that holds none (false with the reason).
using NewEventSettings = std::function<bool(const EventFolder& folder, QString* error)>;

// arguments: what follows "import". A folder without an event becomes a whole new event, with
// the list and the settings newEventSettings writes (when given).
TerminalAnswer run(const QStringList& arguments, const NewEventSettings& newEventSettings = {});

QString usage();

} // namespace command_line_import
