#pragma once

#include "platform/event_folder.h"

#include <QString>
#include <QStringList>
#include <optional>

// Where the event folder comes from at start: the one command-line argument; else the
// program's own folder when it holds an event (a copied program beside its event files, the
// build folder beside a demo); else the operator chooses in the start window.
namespace launch {

enum class Source { Argument, ProgramFolder, StartWindow };

struct Choice {
    Source source;
    std::optional<EventFolder> folder; // not for StartWindow
};

// arguments[0] is the program. A bad argument gives nothing, with the message for standard
// error in error.
std::optional<Choice> choose(const QStringList& arguments, const QString& programDir,
                             QString* error);

} // namespace launch
