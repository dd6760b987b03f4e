#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class QColor;
class QLabel;

// The please-wait window shown while the participant list loads or the progress is saved: a
// small borderless window in the middle of the screen with one line of red text.
class LoadingWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRepaintIntervalMs = 50;

    static QString loadingText(); // "正在载入抽奖号码库数据，请稍后..."
    static QString savingText();  // "正在保存进度，请稍后..."

    explicit LoadingWindow(const QString& text = loadingText(), QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    // A smaller second line under the text (the window grows to hold it), such as the encoding
    // the list is read in; empty removes it.
    void setDetail(const QString& detail);
    QString detail() const;

    // A second, smaller line naming the event ("活动：<name>"); the window grows to hold it.
    void setEventName(const QString& name);
    QString eventName() const;

    // Shows the window centred on the screen and returns once it is on screen and painted,
    // so a long job that starts right after shows a finished window.
    void showCentred();
    // The same, centred over the window the program's windows open over (the operator's
    // console while it is shown) and on its screen; without a shown owner, as showCentred().
    void showOver(const QWidget* owner);

    // Called often by a long job on the GUI thread (every line is fine: it does real work at
    // most every kRepaintIntervalMs): repaints the window and handles window-system events.
    // Keyboard and mouse input wait until the job is done. Returns true when it did work.
    bool keepPainted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* m_label;
    QLabel* m_detail;
    QLabel* m_eventLabel = nullptr;
    QString m_eventName;
    QElapsedTimer m_sinceRepaint;

    QLabel* makeLine(const QString& objectName, int pixelSize, const QColor& colour);
    void showCentredAt(const QPoint& centre);
    void placeExtraLines();
};
