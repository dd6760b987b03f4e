#include "app/launch.h"

#include "config/config_file.h"
#include "draw/draw_engine.h"
#include "platform/event_files.h"
#include "platform/files.h"

namespace launch {

bool isEventFolder(const QString& dir) {
    const EventFolder folder(dir);
    return files::fileExists(folder.path(event_files::participantList())) ||
           files::fileExists(folder.path(event_files::configuration()));
}

std::optional<Choice> choose(const QStringList& arguments, const QString& programDir,
                             QString* error) {
    if (arguments.size() > 1) {
        auto folder = EventFolder::fromArguments(arguments, programDir, error);
        if (!folder)
            return std::nullopt;
        return Choice{Source::Argument, folder};
    }
    if (isEventFolder(programDir))
        return Choice{Source::ProgramFolder, EventFolder(programDir)};
    return Choice{Source::StartWindow, std::nullopt};
}

} // namespace launch
