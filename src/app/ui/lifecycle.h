#pragma once

#include "app/ui/program_parts.h"

#include <QObject>
#include <memory>

class RecoveryRecorder;

// How the program starts and ends: the start-up sequence, the exit sequence behind the
// window's close button and the menu entry "退出", and the crash-recovery record that the
// draw cycle and the forfeit keep up to date (recovery().recordAhead()).
class Lifecycle : public QObject {
    Q_OBJECT
  public:
    explicit Lifecycle(const ProgramParts& parts, QObject* parent = nullptr);
    ~Lifecycle() override;

    // The start-up sequence. False when it ended the program.
    bool start();
    // The exit sequence. True when the program ends.
    bool shutdown();

    RecoveryRecorder& recovery() const { return *m_recovery; }

  private:
    ProgramParts m_parts;
    std::unique_ptr<RecoveryRecorder> m_recovery;
};
