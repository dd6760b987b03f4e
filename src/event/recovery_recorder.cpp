#include "event/recovery_recorder.h"

#include "draw/draw_engine.h"
#include "platform/background_writer.h"
#include "platform/event_files.h"
#include "platform/files.h"

#include <QRandomGenerator>
#include <cstring>
#include <limits>

QString RecoveryRecorder::keptResultsName() const {
    return event_files::resultsBeforeRecovery(m_now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

QStringList RecoveryRecorder::fileNames() {
    return {event_files::recoveryState(), event_files::recoveryPool()};
}

RecoveryRecorder::RecoveryRecorder(const EventFolder& folder, DrawEngine& engine, Now now)
    : m_folder(folder), m_engine(engine),
      m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); })),
      m_writer(std::make_unique<BackgroundWriter>()) {}

RecoveryRecorder::~RecoveryRecorder() = default;

RecoveryRecorder::Found RecoveryRecorder::findRecord() const {
    Found found;
    const QString statePath = m_folder.path(event_files::recoveryState());
    if (!files::fileExists(statePath))
        return found;
    found.status = Found::Status::Damaged;
    auto state = recovery_format::decodeState(files::readFileBytes(statePath), &found.reason);
    if (!state)
        return found;
    auto pool = recovery_format::decodePool(
        files::readFileBytes(m_folder.path(event_files::recoveryPool())), &found.reason);
    if (!pool)
        return found;
    if (pool->poolId != state->poolId) {
        found.reason = QStringLiteral("恢复记录与它的名单文件不属于同一次抽奖");
        return found;
    }
    for (const std::uint32_t slot : state->removedSlots) {
        if (slot >= pool->slotCount) {
            found.reason = QStringLiteral("恢复记录与它的名单文件不一致");
            return found;
        }
    }
    found.status = Found::Status::Usable;
    found.state = std::move(*state);
    found.pool = std::move(*pool);
    return found;
}

bool RecoveryRecorder::restore(const Found& found, const PoolFilter& filter, QString* error,
                               const LevelOf& levelOf) {
    // The pool's slots are exactly the recorded ones, so this run goes on with the same pool
    // file and only its state file changes. As for any pool load, the filter keeps designated
    // winners out unless repeats are allowed: such a slot is removed like a drawn one.
    ParticipantPool& pool = m_engine.pool();
    const QByteArray& bytes = found.pool.slotBytes;
    pool.adoptBuffer(bytes, found.pool.slotCount);
    std::vector<std::size_t> filteredOut;
    const char* data = bytes.constData();
    qsizetype position = 0;
    while (position < bytes.size()) {
        const char* start = data + position;
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(start, '\n', size_t(bytes.size() - position)));
        const char* end = lineFeed ? lineFeed : data + bytes.size();
        const qsizetype next = (lineFeed ? lineFeed + 1 : end) - data;
        if (end > start && end[-1] == '\r')
            --end;
        if (!filter.accepts(start, int(end - start)))
            filteredOut.push_back(pool.slotCount());
        pool.appendRange(position, int(end - start));
        position = next;
    }
    for (const std::uint32_t slot : found.state.removedSlots)
        pool.removeSlot(slot);
    for (const std::size_t slot : filteredOut)
        pool.removeSlot(slot);

    DrawState& state = m_engine.state();
    for (int level = 1; level <= DrawState::kLevels; ++level)
        state.setDrawnCount(level, found.state.drawnCounts[size_t(level - 1)]);
    state.setNextWinnerNumber(1);

    ResultsLog& results = m_engine.results();
    const QByteArray onDisk = files::readFileBytes(results.filePath());
    const QByteArray& recorded = found.state.results;
    QByteArray restored = recorded;
    if (!recorded.isEmpty() && onDisk.startsWith(recorded)) {
        restored = takeInResultsBeyondRecord(found, onDisk, filter, levelOf);
    } else if (!onDisk.isEmpty() && !recorded.startsWith(onDisk)) {
        // Not a crash's trace (the file was replaced or edited meanwhile): kept, never lost.
        files::copyFile(results.filePath(), m_folder.path(keptResultsName()));
    }
    results.resumeWithBuffer(restored);
    const bool saved = results.save(error);

    m_poolId = found.state.poolId;
    m_poolOnDisk = true; // the recorded pool file goes on as this run's
    QString recordError;
    if (!writeState(found.state.changedAt, &recordError) && saved && error)
        *error = recordError;
    return saved && recordError.isEmpty();
}

// Winners the results file holds beyond the record (a record of an older kind, or one whose
// write failed): each leaves the pool and counts for its level, so recovery can never hand
// a shown winner back to the pool. Returns the whole results text to go on with.
QByteArray RecoveryRecorder::takeInResultsBeyondRecord(const Found& found, const QByteArray& onDisk,
                                                       const PoolFilter& filter,
                                                       const LevelOf& levelOf) {
    ParticipantPool& pool = m_engine.pool();
    DrawState& state = m_engine.state();
    const QByteArray beyondRecord = onDisk.mid(found.state.results.size());
    for (const ResultsLog::WinnerLine& winner : ResultsLog::winnerLines(beyondRecord)) {
        const int level = levelOf ? levelOf(winner.levelName) : 0;
        // The record's counts are whatever its file held: the largest one stays as it is.
        if (level > 0 && state.drawnCount(level) < std::numeric_limits<int>::max())
            state.setDrawnCount(level, state.drawnCount(level) + 1);
        if (filter.allowRepeats)
            continue;
        for (std::size_t slot = 0; slot < pool.slotCount(); ++slot) {
            if (pool.isSlotAlive(slot) && pool.slotEntry(slot) == winner.entry) {
                pool.removeSlot(slot);
                break;
            }
        }
    }
    return onDisk;
}

void RecoveryRecorder::beginRun() {
    m_poolId = QRandomGenerator::system()->generate64() | 1;
    // The old state file goes first: until then the old record is still whole.
    m_writer->remove(m_folder.path(event_files::recoveryState()));
    m_writer->write(m_folder.path(event_files::recoveryPool()), encodedPool());
    m_poolOnDisk = false;
}

QByteArray RecoveryRecorder::encodedPool() const {
    const ParticipantPool& pool = m_engine.pool();
    return recovery_format::encodePool(m_poolId, std::uint32_t(pool.slotCount()),
                                       pool.allSlotBytes(recovery_format::kPoolTrailerBytes));
}

// The state only counts once the pool file it refers to is on disk: wait for the background
// write, and write the pool here when that write failed (the folder was not writable then).
bool RecoveryRecorder::ensurePoolOnDisk(QString* error) {
    m_writer->waitUntilDone();
    if (m_poolOnDisk)
        return true;
    if (m_writer->lastError().isEmpty() ||
        files::writeFileBytes(m_folder.path(event_files::recoveryPool()), encodedPool(), error))
        m_poolOnDisk = true;
    return m_poolOnDisk;
}

bool RecoveryRecorder::recordAhead(QString* error) {
    if (m_poolId == 0)
        return true;
    return writeState(m_now(), error);
}

bool RecoveryRecorder::writeState(const QDateTime& changedAt, QString* error) {
    RecoveryState state;
    state.poolId = m_poolId;
    state.changedAt = changedAt;
    for (int level = 1; level <= DrawState::kLevels; ++level)
        state.drawnCounts[size_t(level - 1)] = m_engine.state().drawnCount(level);
    state.removedSlots = m_engine.pool().removedSlots();
    state.results = m_engine.results().buffer();
    if (!ensurePoolOnDisk(error))
        return false;
    return files::writeFileBytes(m_folder.path(event_files::recoveryState()),
                                 recovery_format::encodeState(state), error);
}

void RecoveryRecorder::discard() {
    m_poolId = 0;
    m_writer->remove(m_folder.path(event_files::recoveryState()));
    m_writer->remove(m_folder.path(event_files::recoveryPool()));
    m_writer->waitUntilDone();
}

void RecoveryRecorder::waitForWrites() {
    m_writer->waitUntilDone();
}

QString RecoveryRecorder::lastWriteError() const {
    return m_writer->lastError();
}
