#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The console's winners: those of the current draw on top, and below them every result so far
// as a scrolling table (level, number, entry, a forfeit marked). The forfeit button acts on
// the selected result.
class ResultsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    // The current draw's winners (code page), in the order they were picked.
    void showCurrentWinners(const QList<QByteArray>& entries);
    // Every result, from the results log's text (code page).
    void showResults(const QByteArray& resultsText);

    QListWidget* currentWinners() const { return m_current; }
    QTableWidget* results() const { return m_results; }
    QPushButton* forfeitButton() const { return m_forfeit; }

  signals:
    // The operator asks to record a forfeit of this result (code page).
    void forfeitRequested(const QByteArray& level, const QByteArray& entry);

  private:
    const QTableWidgetItem* selectedResult() const;
    void updateForfeitButton();

    QListWidget* m_current = nullptr;
    QTableWidget* m_results = nullptr;
    QPushButton* m_forfeit = nullptr;
};
