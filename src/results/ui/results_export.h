#pragma once

#include "platform/services.h"

#include <QObject>

class DrawWindow;
class ResultsLog;

// The menu entry "导出抽奖结果": the results recorded so far replace 抽奖结果.txt (atomically,
// through the results log, which keeps an earlier run's file first) and the file opens in the
// desktop's text viewer. A failed write is reported and nothing is opened.
class ResultsExport : public QObject {
    Q_OBJECT
  public:
    ResultsExport(DrawWindow& window, ResultsLog& results, Services services,
                  QObject* parent = nullptr);

    // Returns true when the file was written and handed to the viewer.
    bool run();

  private:
    ResultsLog& m_results;
    Services m_services;
};
