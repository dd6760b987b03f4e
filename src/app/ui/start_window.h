#pragma once

#include <QDialog>
#include <QString>

class Dialogs;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class RecentEvents;

// The window of a program started without an event: the recent events (a folder that is gone
// is marked and can be removed from the list), "打开活动文件夹…" and "新建活动…". The event
// opened last is selected; Enter or a double-click opens the selected one. The window is
// accepted once an event is chosen, and that event goes to the top of the recent list.
class StartWindow : public QDialog {
    Q_OBJECT
  public:
    static QString caption();     // "Sortilo — 选择活动"
    static QString missingMark(); // "（文件夹不存在）"

    StartWindow(RecentEvents& recent, Dialogs& dialogs, QWidget* parent = nullptr);

    // The event folder chosen; empty until the window is accepted.
    QString chosenFolder() const { return m_chosen; }

  private:
    QHBoxLayout* makeBanner();
    QLabel* makeHeading();
    QListWidget* makeList();
    void makeSelectionLabels();
    QHBoxLayout* makeButtons();
    void fillList();
    void showSelection();
    QString selectedFolder() const;
    void openSelected();
    void removeSelected();
    void openFolder();
    void newEvent();
    void newEventIn(const QString& dir);
    // Opens dir when it holds an event; otherwise says why (a folder without an event may get
    // a new one).
    void tryOpen(const QString& dir);
    void finish(const QString& dir);
    bool eventFilter(QObject* watched, QEvent* event) override;

    RecentEvents& m_recent;
    Dialogs& m_dialogs;
    QListWidget* m_list;
    QLabel* m_name;
    QLabel* m_path;
    QPushButton* m_open;
    QPushButton* m_remove;
    QString m_chosen;
};
