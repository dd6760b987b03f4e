#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QString>
#include <QStringList>

class ConfigFile;
struct InitialisationValues;

// The menu command "软件初始化": after the operator confirms, resets the event folder for a
// new event and restarts the program on the same folder. It is not password protected.
class InitialisationCommand {
  public:
    // program: the executable to restart (empty: this process's own executable).
    InitialisationCommand(Services services, ConfigFile& config, const EventFolder& folder,
                          const QString& program = {});

    // Another file (relative name, e.g. a crash-recovery record) that a new event must not
    // inherit; it is deleted with the progress and results files.
    void addFileToRemove(const QString& relativeName);

    // Asks, resets and restarts (this ends the program through Shell). Returns false when the
    // operator cancelled or the reset failed (the failure has been shown); the program then
    // keeps running.
    bool run(const InitialisationValues& values);

  private:
    Services m_services;
    ConfigFile& m_config;
    EventFolder m_folder;
    QString m_program;
    QStringList m_extraFiles;
};
