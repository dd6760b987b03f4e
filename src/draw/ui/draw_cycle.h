#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QObject>
#include <QString>
#include <functional>

class CelebrationController;
class ConfigFile;
class EventFolder;
class DrawEngine;
class DrawWindow;
class LevelChoiceController;
class QTimer;
struct PickOutcome;

// The draw as the operator runs it on the draw window: start (start button, or space while
// idle) → the entries roll → stop (stop button, space while rolling, or the auto-stop timer)
// → the winners are picked and announced with the end sound → the celebration → idle.
// A state machine driven by timers: the rolling refreshes come from a timer at the scroll
// delay, the celebration ends by its own timer; no handler waits or runs the event loop itself
// (modal message boxes excepted).
class DrawCycle : public QObject {
    Q_OBJECT
  public:
    enum class State { Idle, Rolling, Picking, Celebrating };
    Q_ENUM(State)
    // A draw that rolls this many refreshes ends without winners.
    static constexpr qint64 kRefreshLimit = 20'000'000;

    DrawCycle(DrawWindow& window, DrawEngine& engine, CelebrationController& celebration,
              ConfigFile& config, const EventFolder& folder, Services services,
              QObject* parent = nullptr);
    ~DrawCycle() override;

    State state() const { return m_state; }
    LevelChoiceController& levelChoice() const { return *m_levelChoice; }
    // `时钟_定时停止`: fires once, the auto-stop seconds after the start; inactive for none.
    QTimer* autoStopTimer() const { return m_autoStop; }
    QTimer* refreshTimer() const { return m_refreshTimer; }
    qint64 refreshCount() const { return m_refreshCount; }
    // Tests lower the refresh limit.
    void setRefreshLimit(qint64 limit) { m_refreshLimit = limit; }

    // The start button's action.
    void start();
    // The stop button's and the auto-stop timer's action.
    void stop();
    // The space key presses the button that is showing: start when idle or celebrating, stop
    // while rolling. One press acts once.
    void pressShowingButton();

    // Puts a draw's winners on record once they are picked, before anything of them is shown
    // or written (false with the reason when that failed).
    using RecordAhead = std::function<bool(QString* error)>;
    void setRecordAhead(RecordAhead recordAhead) { m_recordAhead = std::move(recordAhead); }

  signals:
    void stateChanged(DrawCycle::State state);
    // One rolling refresh is on screen.
    void refreshed();
    // A stop's winners are on screen (before the celebration).
    void winnersShown();

  private:
    QByteArray levelText() const;
    void reportRecordError(const QString& error);
    // The record is retried at every draw: its failure is told once, and so is its return.
    void followRecord(bool recorded, const QString& error, bool resultsFailed);
    void setState(State state);
    void armAutoStop();
    void showDrawButton(bool stopShowing);
    void refresh();
    void pickAndAnnounce();
    void reportResultsWriteError(const QString& error);
    void finishDraw(bool celebrate);
    void onCelebrationFinished();

    DrawWindow& m_window;
    DrawEngine& m_engine;
    CelebrationController& m_celebration;
    ConfigFile& m_config;
    EventFolder m_folder;
    Services m_services;
    LevelChoiceController* m_levelChoice = nullptr;
    QTimer* m_autoStop = nullptr;
    QTimer* m_refreshTimer = nullptr;
    State m_state = State::Idle;
    bool m_entriesRolling = false; // false while an empty pool leaves only the stop button
    qint64 m_refreshCount = 0;
    qint64 m_refreshLimit = kRefreshLimit;
    RecordAhead m_recordAhead;
    bool m_recordFailing = false;     // the last attempt to write the record failed
    bool m_recordFailureTold = false; // and the operator was told so
};
