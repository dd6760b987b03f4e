#include "event/progress_file.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_state.h"
#include "draw/participant_pool.h"
#include "draw/results_log.h"
#include "platform/conversions.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"

#include <QDir>
#include <QList>

namespace progress_file {

bool exists(const EventFolder& folder) {
    return files::fileExists(folder.path(event_files::progress()));
}

namespace {

// Puts the drawn counts back as they were before a failed save (as far as the file lets).
void restoreCounts(ConfigFile& config, const QList<QByteArray>& earlier, int upToLevel) {
    for (int level = 1; level <= upToLevel; ++level)
        config.write(keys::kDrawnCount[level - 1], earlier[level - 1]);
}

} // namespace

bool save(const EventFolder& folder, ConfigFile& config, const DrawState& state,
          const ParticipantPool& pool, QString* error) {
    // The pool goes first, replaced in one step: should the counts then fail, the earlier pool
    // is put back, so the saved pool and counts always belong together. A crash in between
    // leaves the new pool beside the old counts (nobody drawn since can win again), and the
    // recovery record, removed only after a successful save, still covers it.
    const QString path = folder.path(event_files::progress());
    const bool hadProgress = files::fileExists(path);
    const QByteArray earlierPool = hadProgress ? files::readFileBytes(path) : QByteArray();
    if (!files::writeFileBytes(path, pool.progressBytes(), error))
        return false;

    QList<QByteArray> earlierCounts;
    for (int level = 1; level <= DrawState::kLevels; ++level)
        earlierCounts.append(config.read(keys::kDrawnCount[level - 1]));
    for (int level = 1; level <= DrawState::kLevels; ++level) {
        QString reason;
        if (config.write(keys::kDrawnCount[level - 1],
                         conversions::numberToText(state.drawnCount(level)), &reason))
            continue;
        if (error)
            *error = reason.isEmpty() ? QDir::toNativeSeparators(config.path()) : reason;
        restoreCounts(config, earlierCounts, level - 1);
        if (hadProgress)
            files::writeFileBytes(path, earlierPool);
        else
            files::deleteFile(path);
        return false;
    }
    return true;
}

void restore(const ConfigFile& config, DrawState& state, ResultsLog& results) {
    for (int level = 1; level <= DrawState::kLevels; ++level)
        state.setDrawnCount(level, config.readInt(keys::kDrawnCount[level - 1]));
    results.resumeFromFile();
}

} // namespace progress_file
