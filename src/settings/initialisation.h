#pragma once

#include "settings/prize_settings_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ConfigFile;
class EventFolder;

namespace initialisation {

// Resets the event folder for a new event: peizhi.a is replaced by
// prize_settings_file::freshConfigText() and the nine draw options are added through the key
// access; the progress file, the results file, the background backup and every name in extraFiles
// (relative names) are deleted, and the background picture becomes the backup. Missing files are
// skipped. The new configuration is written first, so a failure there leaves everything as it was.
// On failure returns false with the reasons in error.
bool resetEventFolder(const EventFolder& folder, ConfigFile& config,
                      const InitialisationValues& values, const QStringList& extraFiles,
                      QString* error);

} // namespace initialisation
