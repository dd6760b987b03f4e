#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ConfigFile;
struct InitialisationValues;

// The menu command "软件初始化": asks for the settings password when one is set, keeps copies
// of the results, the saved progress and peizhi.a, and after the operator confirms (the
// question defaults to 取消 and says how many winners the copies hold) resets the event
// folder for a new event and restarts the program on the same folder.
class InitialisationCommand {
  public:
    // program: the executable to restart (empty: this process's own executable).
    InitialisationCommand(Services services, ConfigFile& config, const EventFolder& folder,
                          const QString& program = {});

    // Another file (relative name, e.g. a crash-recovery record) that a new event must not
    // inherit; it is deleted with the progress and results files.
    void addFileToRemove(const QString& relativeName);
    // The results of this run held in memory (they may be ahead of the results file).
    void setResultsInMemory(const QByteArray& results) { m_resultsInMemory = results; }

    // Asks, resets and restarts (this ends the program through Shell). Returns false when the
    // operator cancelled or the reset failed (the failure has been shown); the program then
    // keeps running.
    bool run(const InitialisationValues& values);

  private:
    bool passwordAccepted();
    bool confirmed(int winners, const QStringList& copies);

    Services m_services;
    ConfigFile& m_config;
    EventFolder m_folder;
    QString m_program;
    QStringList m_extraFiles;
    QByteArray m_resultsInMemory;
};
