/*
 * Saves and restores draw progress. Each level's drawn count goes into the settings file, and the
 * remaining pool's bytes go into 进度.txt in the event folder. Restoring reads the counts back and
 * resumes the results log from its file.
 */
#include "app/progress_file.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_state.h"
#include "draw/participant_pool.h"
#include "platform/conversions.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "results/results_log.h"

#include <QDir>

namespace progress_file {

QString fileName() {
    return QStringLiteral("\\进度.txt");
}

bool exists(const EventFolder& folder) {
    return files::fileExists(folder.path(fileName()));
}

bool save(const EventFolder& folder, ConfigFile& config, const DrawState& state,
          const ParticipantPool& pool, QString* error) {
    // The old file is not deleted first: the atomic replace keeps it until the new one is
    // complete.
    for (int level = 1; level <= DrawState::kLevels; ++level) {
        QString reason;
        // Counts are written level by level, and the first failure returns at once. Earlier levels
        // stay written and the pool file is left untouched. The error is the reason, or the config
        // file's native path when no reason was given.
        if (!config.write(keys::kDrawnCount[level - 1], conv::numberToText(state.drawnCount(level)),
                          &reason)) {
            if (error)
                *error = reason.isEmpty() ? QDir::toNativeSeparators(config.path()) : reason;
            return false;
        }
    }
    return files::writeFileBytes(folder.path(fileName()), pool.progressBytes(), error);
}

void restore(const ConfigFile& config, DrawState& state, ResultsLog& results) {
    for (int level = 1; level <= DrawState::kLevels; ++level)
        state.setDrawnCount(level, config.readInt(keys::kDrawnCount[level - 1]));
    results.resumeFromFile();
}

} // namespace progress_file
