#pragma once

#include <QMainWindow>

class LevelsTable;
class QLabel;
class QPushButton;
class ResultsPanel;
class ShowPreview;
class StatusPanel;

// The operator's console: a normal desktop window laid out for a 1280 × 800 laptop screen,
// from which the evening runs without touching the show. It holds the parts; the console
// controller fills them and connects them to the draw.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr QSize kDesignedSize{1280, 800};

    explicit ConsoleWindow(QWidget& show, QWidget* parent = nullptr);

    LevelsTable* levels() const { return m_levels; }
    QPushButton* drawButton() const { return m_drawButton; }
    QLabel* progressLabel() const { return m_progress; }
    QLabel* blackoutBanner() const { return m_blackout; }
    ResultsPanel* resultsPanel() const { return m_results; }
    ShowPreview* preview() const { return m_preview; }
    StatusPanel* status() const { return m_status; }

    // The big button: "开始抽奖" when idle, "停止" while the entries roll.
    void showDrawButtonAsStop(bool stop);

  signals:
    void shownChanged(bool shown);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn(QWidget& show);

    LevelsTable* m_levels = nullptr;
    QPushButton* m_drawButton = nullptr;
    QLabel* m_progress = nullptr;
    QLabel* m_blackout = nullptr;
    ResultsPanel* m_results = nullptr;
    ShowPreview* m_preview = nullptr;
    StatusPanel* m_status = nullptr;
};
