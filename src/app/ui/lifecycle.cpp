#include "app/ui/lifecycle.h"

#include "app/recovery_recorder.h"
#include "app/ui/draw_program.h"
#include "app/ui/draw_window.h"
#include "app/ui/shutdown_sequence.h"
#include "app/ui/startup_sequence.h"

#include <QAction>

Lifecycle::Lifecycle(DrawProgram& program, QObject* parent)
    : QObject(parent), m_program(program),
      m_recovery(std::make_unique<RecoveryRecorder>(program.folder(), program.engine())) {
    DrawWindow& window = program.window();
    window.setCloseQuery([this] { return shutdown(); });
    if (QAction* exit = window.menuAction(QStringLiteral("退出")))
        connect(exit, &QAction::triggered, this, [this] { shutdown(); });
}

// The window outlives this controller (controllers go first).
Lifecycle::~Lifecycle() {
    m_program.window().setCloseQuery({});
}

bool Lifecycle::start() {
    return StartupSequence(m_program, *m_recovery).run();
}

bool Lifecycle::shutdown() {
    return shutdown_sequence::run(m_program, *m_recovery);
}
