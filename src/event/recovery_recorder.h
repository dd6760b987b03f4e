#pragma once

#include "event/recovery_format.h"
#include "platform/event_folder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class BackgroundWriter;
class DrawEngine;
struct PoolFilter;

// The crash-recovery record of the event folder, a write-ahead journal: a draw's winners and a
// forfeit reach the record on disk before they are painted or written to the results file, so
// a run that ends without its exit sequence (power cut, crash, killed at any instant) can be
// continued with every winner that anybody saw, or that the results file holds, recorded and
// out of the pool.
//
// The pool itself is written once per run (in the background, right after start-up); each
// draw then only records which entries have gone since, so a million-entry pool costs a few
// milliseconds per draw.
//
// Usage: the draw cycle calls recordAhead() once a draw's winners are picked and before they
// are shown, the forfeit controller before it rewrites the results file. Start-up calls
// findRecord() and either restore() or discard(), then beginRun(); a normal end calls
// discard().
class RecoveryRecorder {
  public:
    // Both, for the files an initialisation removes.
    static QStringList fileNames();

    using Now = std::function<QDateTime()>;
    RecoveryRecorder(const EventFolder& folder, DrawEngine& engine, Now now = {});
    ~RecoveryRecorder(); // finishes the writes under way
    RecoveryRecorder(const RecoveryRecorder&) = delete;
    RecoveryRecorder& operator=(const RecoveryRecorder&) = delete;

    // What an earlier run left behind.
    struct Found {
        enum class Status { None, Usable, Damaged };
        Status status = Status::None;
        RecoveryState state;
        RecoveryPool pool;
        QString reason; // why a damaged record cannot be used
    };
    Found findRecord() const;

    // Puts the recorded pool (with the filter applied, as for any pool load), the drawn counts
    // and the results into the engine, and rewrites the results file from them. The record
    // runs ahead of the results file, so a file that is a beginning of the recorded results
    // only lacks the last winners. A file that goes on beyond the record is never cut back:
    // its further winners are taken in (out of the pool, onto their level's count). A file
    // that disagrees otherwise is kept first as 抽奖结果-恢复前-YYYYMMDD-HHMMSS.txt. The record
    // goes on as this run's record. On a failed results write returns false with the reason
    // (the state is restored all the same). levelOf names the level (1..8, 0 for none) of a
    // level name.
    using LevelOf = std::function<int(const QByteArray& levelName)>;
    bool restore(const Found& found, const PoolFilter& filter, QString* error,
                 const LevelOf& levelOf = {});

    // Start-up after the pool is loaded (not restored): this run's pool is written in the
    // background; an earlier record is removed first.
    void beginRun();

    // A draw or a forfeit changed the draw state in memory and nothing of it is shown or
    // written yet: the state goes to disk now (synced), after the run's pool file. Does nothing
    // before beginRun() or restore(). On failure returns false with the file and the reason.
    bool recordAhead(QString* error = nullptr);

    // A normal end, or the operator declined to restore: the record is removed. Returns once
    // it is gone.
    void discard();

    // Blocks until every write under way is on disk.
    void waitForWrites();
    QString lastWriteError() const;

  private:
    bool writeState(const QDateTime& changedAt, QString* error);
    QByteArray encodedPool() const;
    bool ensurePoolOnDisk(QString* error);
    QByteArray takeInResultsBeyondRecord(const Found& found, const QByteArray& onDisk,
                                         const PoolFilter& filter, const LevelOf& levelOf);
    QString keptResultsName() const;

    EventFolder m_folder;
    DrawEngine& m_engine;
    Now m_now;
    std::unique_ptr<BackgroundWriter> m_writer;
    quint64 m_poolId = 0; // 0: no record is kept (yet)
    bool m_poolOnDisk = false;
};
