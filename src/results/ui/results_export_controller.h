#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QObject>
#include <QString>

class ConfigFile;
class DrawWindow;
class ResultsLog;
struct SaveFileRequest;

// The menu entry "导出抽奖结果": the operator chooses where and in which format the results
// go — the results log as it is (.txt; the event's own 抽奖结果.txt is rewritten through the
// results log, as it always was), an Excel workbook or CSV with one row per winner — and the
// written file opens in the desktop's viewer. The save dialog opens in the folder and format
// of the last export of the event (kept in peizhi.a). A failed write is reported with the file
// and the reason, and leaves no half-written file.
class ResultsExportController : public QObject {
    Q_OBJECT
  public:
    ResultsExportController(DrawWindow& window, ResultsLog& results, ConfigFile& config,
                            const EventFolder& folder, Services services,
                            QObject* parent = nullptr);

    // Returns true when the file was written and handed to the viewer.
    bool run();

  private:
    SaveFileRequest saveRequest() const;
    bool write(const QString& path, QString* error);
    void remember(const QString& path);

    ResultsLog& m_results;
    ConfigFile& m_config;
    EventFolder m_folder;
    Services m_services;
};
