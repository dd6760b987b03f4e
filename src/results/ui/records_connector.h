#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class ConfigFile;
class DrawWindow;
class EventFolder;
class PrizeSettings;
class ResultsLog;
class ResultsWindow;

// Attaches the results window and the reset to the draw window: the menu entry "查看抽奖结果"
// and F1 open the results window modally (F1 inside it closes it again), and "软件初始化"
// resets the event folder from the live prize settings and the titles as shown, then restarts.
class RecordsConnector : public QObject {
    Q_OBJECT
  public:
    RecordsConnector(DrawWindow& window, PrizeSettings& settings, ConfigFile& config,
                     const EventFolder& folder, Services services, QObject* parent = nullptr);
    ~RecordsConnector() override;

    // The results buffer the results window shows; without one it shows no results.
    void setResultsLog(const ResultsLog* log) { m_log = log; }
    // A file (relative name, e.g. a crash-recovery record) that "软件初始化" removes too.
    void addFileToRemoveOnInitialisation(const QString& relativeName);

    // "查看抽奖结果": the results window, modal; returns when it has been closed.
    void openResultsWindow();
    // F1: opens the results window, or closes the one that is open.
    void toggleResultsWindow();
    // "软件初始化". Returns false when cancelled or failed; on success the program has ended.
    bool initialise();

  private:
    DrawWindow& m_window;
    PrizeSettings& m_settings;
    ConfigFile& m_config;
    EventFolder m_folder;
    Services m_services;
    const ResultsLog* m_log = nullptr;
    QStringList m_extraFiles;
    QPointer<ResultsWindow> m_open;
};
