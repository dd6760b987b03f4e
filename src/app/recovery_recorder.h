#pragma once

#include "app/recovery_format.h"
#include "platform/event_folder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class BackgroundWriter;
class DrawEngine;
struct PoolFilter;

// The crash-recovery record of the event folder: after every draw and every forfeit the state
// of the draw (remaining pool, drawn counts, results, and when it happened) is on disk, so a
// run that ends without its exit sequence (power cut, crash, killed) can be continued from the
// moment after its last draw.
//
// The pool itself is written once per run (in the background, right after start-up); each
// draw then only records which entries have gone since, so a million-entry pool costs a few
// milliseconds per draw on the GUI thread and the disk work happens on a background thread.
//
// Usage: the draw cycle calls recordAfterChange() once a draw's winners are on screen, the
// forfeit command once a forfeit is recorded. Start-up calls findRecord() and either restore()
// or discard(), then beginRun(); a normal end calls discard().
class RecoveryRecorder {
  public:
    static QString stateFileName(); // "\恢复记录.dat"
    static QString poolFileName();  // "\恢复记录_名单.dat"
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
    // and the results into the engine, and rewrites the results file from them (a results file
    // that differs is kept first as 抽奖结果-恢复前-YYYYMMDD-HHMMSS.txt). The record goes on as
    // this run's record. On a failed results write returns false with the reason
    // (the state is restored all the same).
    bool restore(const Found& found, const PoolFilter& filter, QString* error);

    // Start-up after the pool is loaded (not restored): this run's pool is written in the
    // background; an earlier record is removed first.
    void beginRun();

    // After a draw or a forfeit changed the draw state. Takes a copy of the state (about a
    // millisecond for a million entries) and writes it in the background. Does nothing before
    // beginRun() or restore().
    void recordAfterChange();

    // A normal end, or the operator declined to restore: the record is removed. Returns once
    // it is gone.
    void discard();

    // Blocks until every write under way is on disk.
    void waitForWrites();
    QString lastWriteError() const;

  private:
    void writeState(const QDateTime& changedAt);
    QString keptResultsName() const;

    EventFolder m_folder;
    DrawEngine& m_engine;
    Now m_now;
    std::unique_ptr<BackgroundWriter> m_writer;
    quint64 m_poolId = 0; // 0: no record is kept (yet)
};
