#pragma once

#include "console/console_status.h"
#include "platform/event_folder.h"

#include <QObject>
#include <memory>
#include <optional>

class Blackout;
class ClickerKeys;
class ConfigFile;
class ConsoleWindow;
class DrawCycle;
class DrawEngine;
class DrawWindow;
class ForfeitController;
class IdleCursor;
class PrizeSettings;
class QTimer;
class ScreenPlacement;

// Attaches the operator's console to the draw. The console reaches the draw only through
// what the show's own controls use: the start and stop buttons, the level choice, the forfeit
// rule and the popup menu's actions. It shows the levels, the winners and every result, a
// preview of the show and the state of the files, and it owns the blackout, the clicker keys
// and the placement of the two windows on the screens. "操作台" (Ctrl+K) opens and closes it.
class ConsoleController : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        DrawWindow& show;
        DrawCycle& cycle;
        DrawEngine& engine;
        PrizeSettings& settings;
        ForfeitController& forfeit;
        ConfigFile& config;
        const EventFolder& folder;
    };
    explicit ConsoleController(Parts parts, QObject* parent = nullptr);
    ~ConsoleController() override;

    ConsoleWindow& window() const { return *m_window; }
    Blackout& blackout() const { return *m_blackout; }
    IdleCursor& idleCursor() const { return *m_idleCursor; }
    ScreenPlacement& placement() const { return *m_placement; }

    // Start-up: with several screens the console opens on a screen other than the show's.
    void openForSeveralScreens();
    // "操作台".
    void setOpen(bool open);

    // The console's actions, each the same as on the show:
    void chooseLevel(int level); // a click in the level selector's list
    void levelUp();              // the clicker's PageUp
    void pressDrawButton();      // the show's start or stop button, whichever is showing

    // The recovery record was written (draw or forfeit), successfully or not.
    void noteRecoveryWrite(bool ok, const QString& error);
    // Fills every part of the console from the draw's current state.
    void refresh();

  private:
    void connectDraw();
    void connectConsole();
    void onShownChanged(bool shown);
    void onDrawStateChanged();
    void checkResultsFile();
    void refreshStatus();
    void refreshCurrentWinners();
    void forfeitResult(const QByteArray& level, const QByteArray& entry);
    int chosenLevel() const;

    DrawWindow& m_show;
    DrawCycle& m_cycle;
    DrawEngine& m_engine;
    PrizeSettings& m_settings;
    ForfeitController& m_forfeit;
    EventFolder m_folder;
    std::unique_ptr<ConsoleWindow> m_window;
    Blackout* m_blackout = nullptr;
    IdleCursor* m_idleCursor = nullptr;
    ClickerKeys* m_clicker = nullptr;
    ScreenPlacement* m_placement = nullptr;
    QTimer* m_statusTimer = nullptr;
    qsizetype m_winnersBeforeDraw = 0;
    std::optional<console_status::WriteOutcome> m_resultsWrite;
    std::optional<console_status::WriteOutcome> m_recoveryWrite;
};
