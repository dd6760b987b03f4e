/*
 * Connects the window's close query and the exit menu entry to the exit sequence, and owns the
 * crash-recovery recorder that both sequences share. start and shutdown each run a fresh sequence
 * over the same parts.
 */
#include "app/ui/lifecycle.h"

#include "app/ui/shutdown_sequence.h"
#include "app/ui/startup_sequence.h"
#include "event/recovery_recorder.h"
#include "platform/event_folder.h"
#include "stage/ui/draw_window.h"

#include <QAction>

Lifecycle::Lifecycle(const ProgramParts& parts, QObject* parent)
    : QObject(parent), m_parts(parts),
      m_recovery(std::make_unique<RecoveryRecorder>(parts.folder, parts.engine)) {
    DrawWindow& window = parts.window;
    // The query's answer decides whether the window closes: false keeps it open.
    window.setCloseQuery([this] { return shutdown(); });
    connect(window.menu().exit, &QAction::triggered, this, [this] { shutdown(); });
}

// The window outlives this controller (controllers go first).
Lifecycle::~Lifecycle() {
    // Clearing the query keeps a later close from calling shutdown on this destroyed object.
    m_parts.window.setCloseQuery({});
}

bool Lifecycle::start() {
    return StartupSequence(m_parts, *m_recovery).run();
}

bool Lifecycle::shutdown() {
    return shutdown_sequence::run(m_parts, *m_recovery);
}
