#pragma once

#include "console/console_status.h"

#include <QWidget>

class QLabel;

// The console's status area: the pool and how its list was read, the last write of the
// results file and of the recovery record, the free space of the event folder (a warning
// below 100 MB), and the line kept for the phone remote and the standby laptop.
class StatusPanel : public QWidget {
    Q_OBJECT
  public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void showPool(qsizetype poolSize, const QString& encodingLine);
    void showResultsWrite(const std::optional<console_status::WriteOutcome>& last);
    void showRecoveryWrite(const std::optional<console_status::WriteOutcome>& last);
    void showFreeSpace(qint64 bytesAvailable);
    void showLinks(const QString& text);

    QLabel* poolLabel() const { return m_pool; }
    QLabel* encodingLabel() const { return m_encoding; }
    QLabel* resultsLabel() const { return m_results; }
    QLabel* recoveryLabel() const { return m_recovery; }
    QLabel* spaceLabel() const { return m_space; }
    QLabel* linksLabel() const { return m_links; }

  private:
    QLabel* addLine(const char* objectName);

    QLabel* m_pool = nullptr;
    QLabel* m_encoding = nullptr;
    QLabel* m_results = nullptr;
    QLabel* m_recovery = nullptr;
    QLabel* m_space = nullptr;
    QLabel* m_links = nullptr;
};
