#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QObject>
#include <QStringList>

class ConfigFile;
class DrawWindow;
class PrizeSettings;
class ResultsLog;

// Attaches "软件初始化" to the draw window: resets the event folder from the live prize settings
// and the titles as shown (after the password, the copies of the records and the question),
// then restarts the program on the same folder.
class InitialisationController : public QObject {
    Q_OBJECT
  public:
    InitialisationController(DrawWindow& window, PrizeSettings& settings, ConfigFile& config,
                             const EventFolder& folder, Services services,
                             QObject* parent = nullptr);

    // A file (relative name, e.g. a crash-recovery record) that "软件初始化" removes too.
    void addFileToRemove(const QString& relativeName);
    // The results of this run, which the question counts (they may be ahead of the file).
    void setResultsLog(const ResultsLog* log) { m_log = log; }

    // Returns false when cancelled or failed; on success the program has ended.
    bool initialise();

  private:
    DrawWindow& m_window;
    PrizeSettings& m_settings;
    ConfigFile& m_config;
    EventFolder m_folder;
    Services m_services;
    QStringList m_extraFiles;
    const ResultsLog* m_log = nullptr;
};
