/*
 * Picks the event folder's source: any argument beyond the program name is parsed as a folder (a
 * failure returns nothing, with error set), else the program's folder when it holds an event, else
 * the start window.
 */
#include "app/launch.h"

namespace launch {

std::optional<Choice> choose(const QStringList& arguments, const QString& programDir,
                             QString* error) {
    if (arguments.size() > 1) {
        auto folder = EventFolder::fromArguments(arguments, programDir, error);
        if (!folder)
            return std::nullopt;
        return Choice{Source::Argument, folder};
    }
    if (EventFolder::holdsEvent(programDir))
        return Choice{Source::ProgramFolder, EventFolder(programDir)};
    return Choice{Source::StartWindow, std::nullopt};
}

} // namespace launch
