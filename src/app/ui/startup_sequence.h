#pragma once

#include "event/recovery_recorder.h"

#include <QString>

struct ProgramParts;
class LoadingWindow;

// The start-up of the draw window, from the bare window to the first idle moment: size and
// titles; stop when the participant list is missing; offer to restore after a crash, else to
// resume saved progress; apply the configuration; load the pool behind the please-wait window
// (a chunk at a time, so a million lines keep it painted); background, level selector, default
// layout, title heights, the saved layout; then this run's recovery record begins.
class StartupSequence {
  public:
    // Lines loaded between two repaints of the please-wait window.
    static constexpr qint64 kLinesPerChunk = 50000;

    StartupSequence(const ProgramParts& parts, RecoveryRecorder& recovery);

    // False when the program was ended (the participant list is missing).
    bool run();

  private:
    enum class Source { ParticipantList, Progress, Recovery };

    // The crash-recovery question comes before the resume question; a Yes skips the latter.
    Source choosePoolSource();
    void removeLeftoverTemporaries();
    bool offerRecovery();
    // After 否 to resuming: true when the run starts from the whole list (the earlier results
    // kept and the operator told where), false to ask the first question again.
    bool confirmFreshStart();
    void loadPool(Source source, LoadingWindow& loading);
    // True (after a message) when the participant list is a binary file, not a text list.
    bool refuseBinaryList(const QString& path);
    void showPoolOrigin(Source source, LoadingWindow& loading);
    void fillLevelSelector();

    const ProgramParts& m_parts;
    RecoveryRecorder& m_recovery;
    RecoveryRecorder::Found m_found;
};
