#pragma once

#include "platform/services.h"

#include <QObject>
#include <QPointer>

class ConfigFile;
class DrawWindow;
class ResultsLog;
class ResultsWindow;

// Attaches the results window to the draw window: the menu entry "查看抽奖结果" and F1 open it
// modally (F1 inside it closes it again).
class ResultsWindowController : public QObject {
    Q_OBJECT
  public:
    ResultsWindowController(DrawWindow& window, ConfigFile& config, Services services,
                            QObject* parent = nullptr);
    ~ResultsWindowController() override;

    // The results buffer the results window shows; without one it shows no results.
    void setResultsLog(const ResultsLog* log) { m_log = log; }

    // "查看抽奖结果": the results window, modal; returns when it has been closed.
    void openResultsWindow();
    // F1: opens the results window, or closes the one that is open.
    void toggleResultsWindow();

  private:
    DrawWindow& m_window;
    ConfigFile& m_config;
    Services m_services;
    const ResultsLog* m_log = nullptr;
    QPointer<ResultsWindow> m_open;
};
