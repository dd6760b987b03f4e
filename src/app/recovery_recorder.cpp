/*
 * Keeps a crash-recovery record in two files. The pool file is written once per run with every
 * slot and a random pool id. The state file is rewritten after each change with the drawn counts,
 * removed slots, results and the same id. Writes go through a BackgroundWriter, and waitForWrites
 * or discard wait for it to finish. beginRun must come before recordAfterChange, which does
 * nothing while the id is 0.
 */
#include "app/recovery_recorder.h"

#include "draw/draw_engine.h"
#include "platform/background_writer.h"
#include "platform/files.h"

#include <QRandomGenerator>
#include <cstring>

QString RecoveryRecorder::stateFileName() {
    return QStringLiteral("\\恢复记录.dat");
}

QString RecoveryRecorder::poolFileName() {
    return QStringLiteral("\\恢复记录_名单.dat");
}

QString RecoveryRecorder::keptResultsName() const {
    return QStringLiteral("\\抽奖结果-恢复前-%1.txt")
        .arg(m_now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

QStringList RecoveryRecorder::fileNames() {
    return {stateFileName(), poolFileName()};
}

RecoveryRecorder::RecoveryRecorder(const EventFolder& folder, DrawEngine& engine, Now now)
    : m_folder(folder), m_engine(engine),
      m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); })),
      m_writer(std::make_unique<BackgroundWriter>()) {}

RecoveryRecorder::~RecoveryRecorder() = default;

RecoveryRecorder::Found RecoveryRecorder::findRecord() const {
    Found found;
    const QString statePath = m_folder.path(stateFileName());
    if (!files::fileExists(statePath))
        return found;
    // Damaged is set before decoding, so every early return after this point reports a damaged
    // record with its reason. A missing state file returns the default status.
    found.status = Found::Status::Damaged;
    auto state = recovery_format::decodeState(files::readFileBytes(statePath), &found.reason);
    if (!state)
        return found;
    auto pool = recovery_format::decodePool(files::readFileBytes(m_folder.path(poolFileName())),
                                            &found.reason);
    if (!pool)
        return found;
    if (pool->poolId != state->poolId) {
        found.reason = QStringLiteral("恢复记录与它的名单文件不属于同一次抽奖");
        return found;
    }
    // Every removed slot must lie below the pool's slot count. For example, with 100 slots, a
    // removed slot of 100 is refused.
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

bool RecoveryRecorder::restore(const Found& found, const PoolFilter& filter, QString* error) {
    // The pool's slots are exactly the recorded ones, so this run goes on with the same pool
    // file and only its state file changes. As for any pool load, the filter keeps designated
    // winners out unless repeats are allowed: such a slot is removed like a drawn one.
    ParticipantPool& pool = m_engine.pool();
    const QByteArray& bytes = found.pool.slotBytes;
    pool.adoptBuffer(bytes, found.pool.slotCount);
    std::vector<std::size_t> filteredOut;
    const char* data = bytes.constData();
    qsizetype position = 0;
    // Each line of the recorded bytes becomes one slot, addressed by byte offset and length
    // without LF or a trailing CR. For example, "A\r\nB" gives slots (0,1) and (3,1).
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
    // Removal waits until every slot has been appended, so all indices are valid. The recorded
    // removals come first, then the filtered ones.
    for (const std::uint32_t slot : found.state.removedSlots)
        pool.removeSlot(slot);
    for (const std::size_t slot : filteredOut)
        pool.removeSlot(slot);

    DrawState& state = m_engine.state();
    for (int level = 1; level <= DrawState::kLevels; ++level)
        state.setDrawnCount(level, found.state.drawnCounts[size_t(level - 1)]);
    state.setNextWinnerNumber(1);

    // The results file is made to match: a file that holds more (winners of a draw that was
    // cut short before its record) is kept beside it first, so nothing shown is lost.
    ResultsLog& results = m_engine.results();
    const QByteArray onDisk = files::readFileBytes(results.filePath());
    // A copy is kept only when the file on disk is non-empty and differs from the record. Its name
    // carries the time down to the second.
    if (!onDisk.isEmpty() && onDisk != found.state.results)
        files::copyFile(results.filePath(), m_folder.path(keptResultsName()));
    results.resumeWithBuffer(found.state.results);
    const bool saved = results.save(error);

    // Keeping the record's id and its changedAt time makes the new state file match the pool file
    // that is already on disk.
    m_poolId = found.state.poolId;
    writeState(found.state.changedAt);
    // Only the results save decides the return value. A failed state write shows up later through
    // lastWriteError.
    return saved;
}

void RecoveryRecorder::beginRun() {
    const ParticipantPool& pool = m_engine.pool();
    // OR with 1 makes the id nonzero, because 0 means no run is being recorded.
    m_poolId = QRandomGenerator::system()->generate64() | 1;
    // The old state file goes first: until then the old record is still whole.
    m_writer->remove(m_folder.path(stateFileName()));
    m_writer->write(
        m_folder.path(poolFileName()),
        recovery_format::encodePool(m_poolId, std::uint32_t(pool.slotCount()),
                                    pool.allSlotBytes(recovery_format::kPoolTrailerBytes)));
}

void RecoveryRecorder::recordAfterChange() {
    if (m_poolId == 0)
        return;
    writeState(m_now());
}

void RecoveryRecorder::writeState(const QDateTime& changedAt) {
    RecoveryState state;
    state.poolId = m_poolId;
    state.changedAt = changedAt;
    for (int level = 1; level <= DrawState::kLevels; ++level)
        state.drawnCounts[size_t(level - 1)] = m_engine.state().drawnCount(level);
    state.removedSlots = m_engine.pool().removedSlots();
    state.results = m_engine.results().buffer();
    m_writer->write(m_folder.path(stateFileName()), recovery_format::encodeState(state));
}

void RecoveryRecorder::discard() {
    // Zeroing the id stops further state writes. Waiting at the end means both files are gone
    // before discard returns.
    m_poolId = 0;
    m_writer->remove(m_folder.path(stateFileName()));
    m_writer->remove(m_folder.path(poolFileName()));
    m_writer->waitUntilDone();
}

void RecoveryRecorder::waitForWrites() {
    m_writer->waitUntilDone();
}

QString RecoveryRecorder::lastWriteError() const {
    return m_writer->lastError();
}
