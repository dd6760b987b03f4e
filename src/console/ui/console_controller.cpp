/*
 * Wires the operator console to the show. It creates the console window, blackout, idle cursor,
 * clicker keys and screen placement, and relays console clicks and keys to the show's own
 * controls, so a draw started from either place takes the same path. Signals from the draw cycle,
 * forfeits and settings refresh the levels table, progress, results and status, but refresh does
 * nothing while the console is hidden. A two-second timer polls the pool and the free space only
 * while the console is shown. The controller also keeps the last write outcome of the results file
 * and of the recovery write.
 */
#include "console/ui/console_controller.h"

#include "console/console_levels.h"
#include "console/ui/blackout.h"
#include "console/ui/clicker_keys.h"
#include "console/ui/console_menus.h"
#include "console/ui/console_window.h"
#include "console/ui/idle_cursor.h"
#include "console/ui/levels_table.h"
#include "console/ui/results_panel.h"
#include "console/ui/screen_placement.h"
#include "console/ui/status_panel.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "draw/ui/level_choice_controller.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "results/ui/forfeit_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>

ConsoleController::ConsoleController(Parts parts, QObject* parent)
    : QObject(parent), m_show(parts.show), m_cycle(parts.cycle), m_engine(parts.engine),
      m_settings(parts.settings), m_forfeit(parts.forfeit), m_folder(parts.folder),
      m_window(std::make_unique<ConsoleWindow>(parts.show)) {
    m_window->setWindowTitle(QStringLiteral("Sortilo 操作台 — %1").arg(m_folder.name()));
    console_menus::build(*m_window->menuBar(), m_show.menu());
    // The helpers are parented to the controller and live as long as it does. The blackout must
    // exist before ClickerKeys, which takes it by reference.
    m_blackout = new Blackout(m_show, this);
    m_idleCursor = new IdleCursor(m_show, this);
    m_clicker = new ClickerKeys(m_show, *m_window, *m_blackout, this);
    m_placement = new ScreenPlacement(m_show, *m_window, parts.config, this);
    // The free space and the pool change without a signal of their own.
    m_statusTimer = new QTimer(this);
    // The interval is in milliseconds. The timer is started and stopped only in onShownChanged.
    m_statusTimer->setInterval(2000);
    connect(m_statusTimer, &QTimer::timeout, this, &ConsoleController::refreshStatus);
    connectDraw();
    connectConsole();
}

ConsoleController::~ConsoleController() = default;

void ConsoleController::connectDraw() {
    connect(&m_cycle, &DrawCycle::stateChanged, this, &ConsoleController::onDrawStateChanged);
    connect(&m_cycle, &DrawCycle::winnersShown, this, [this] {
        refreshCurrentWinners();
        refresh();
    });
    connect(&m_forfeit, &ForfeitController::forfeitRecorded, this, [this] {
        checkResultsFile();
        refresh();
    });
    connect(&m_settings, &PrizeSettings::changed, this, &ConsoleController::refresh);
    connect(m_show.levelSelector(), &QComboBox::currentTextChanged, this,
            &ConsoleController::refresh);
    connect(m_show.menu().console, &QAction::triggered, this, &ConsoleController::setOpen);
    // The console's banner follows the blackout's state directly, with no refresh in between.
    connect(m_blackout, &Blackout::activeChanged, m_window->blackoutBanner(), &QWidget::setVisible);
}

void ConsoleController::connectConsole() {
    connect(m_window->levels(), &LevelsTable::levelClicked, this, &ConsoleController::chooseLevel);
    connect(m_window->drawButton(), &QPushButton::clicked, this,
            &ConsoleController::pressDrawButton);
    connect(m_window->resultsPanel(), &ResultsPanel::forfeitRequested, this,
            &ConsoleController::forfeitResult);
    connect(m_clicker, &ClickerKeys::consoleDrawRequested, this,
            &ConsoleController::pressDrawButton);
    connect(m_clicker, &ClickerKeys::levelUpRequested, this, &ConsoleController::levelUp);
    connect(m_window.get(), &ConsoleWindow::shownChanged, this, &ConsoleController::onShownChanged);
}

void ConsoleController::openForSeveralScreens() {
    m_placement->openForSeveralScreens();
}

void ConsoleController::setOpen(bool open) {
    m_placement->operatorToggled(open);
}

void ConsoleController::onShownChanged(bool shown) {
    m_show.menu().console->setChecked(shown);
    // Only the show is on the projector while the console is up: no resting pointer either.
    m_idleCursor->setEnabled(shown);
    if (shown) {
        refresh();
        m_statusTimer->start();
    } else {
        m_statusTimer->stop();
    }
}

int ConsoleController::chosenLevel() const {
    // The level is found by name: the selector's text is converted to the settings' code page, and
    // firstLevelNamed picks the first level with that name.
    return m_settings.firstLevelNamed(codec::fromUnicode(m_show.levelSelector()->currentText()));
}

void ConsoleController::chooseLevel(int level) {
    const QString name = codec::toUnicode(m_settings.name(level));
    // A level without a name is not part of the draw, so it cannot be chosen.
    if (name.isEmpty())
        return;
    LevelSelector* selector = m_show.levelSelector();
    const int index = selector->findText(name);
    // A name missing from the selector's list is put into its edit text instead.
    if (index >= 0)
        selector->setCurrentIndex(index);
    else
        selector->setEditText(name);
    // Runs after the selector has changed, giving the same handling as a choice made in the show.
    m_cycle.levelChoice().onLevelSelected();
    refresh();
}

void ConsoleController::levelUp() {
    // For example, with rows for levels 1, 2 and 3 that have 0, 2 and 1 places left and level 3
    // chosen, nextLevelUp returns 2. From level 1 it returns 0, and nothing changes.
    const int next = console_levels::nextLevelUp(console_levels::rows(m_settings, m_engine.state()),
                                                 chosenLevel());
    if (next != 0)
        chooseLevel(next);
}

void ConsoleController::pressDrawButton() {
    // Clicking whichever of the show's own buttons is not hidden keeps all start and stop rules in
    // the show.
    if (!m_show.stopButton()->isHidden())
        m_show.stopButton()->click();
    else
        m_show.startButton()->click();
}

void ConsoleController::forfeitResult(const QByteArray& level, const QByteArray& entry) {
    // Taken before the forfeit is recorded. When forfeitResult fails, neither the level choice nor
    // the console changes.
    const bool levelChanges = codec::fromUnicode(m_show.levelSelector()->currentText()) != level;
    if (!m_forfeit.forfeitResult(level, entry))
        return;
    // The show names the level whose place came back, as a choice of that level does.
    if (levelChanges)
        m_cycle.levelChoice().onLevelSelected();
    refresh();
}

void ConsoleController::onDrawStateChanged() {
    const DrawCycle::State state = m_cycle.state();
    m_window->showDrawButtonAsStop(state == DrawCycle::State::Rolling);
    if (state == DrawCycle::State::Rolling) {
        m_winnersBeforeDraw = ResultsLog::winnerLines(m_engine.results().buffer()).size();
        m_window->resultsPanel()->showCurrentWinners({});
    } else if (state == DrawCycle::State::Celebrating || state == DrawCycle::State::Idle) {
        // After a draw the results file has been written: the console says whether it held.
        if (ResultsLog::winnerLines(m_engine.results().buffer()).size() > m_winnersBeforeDraw)
            checkResultsFile();
        refresh();
    }
}

void ConsoleController::refreshCurrentWinners() {
    const QList<ResultsLog::WinnerLine> lines =
        ResultsLog::winnerLines(m_engine.results().buffer());
    QList<QByteArray> entries;
    for (qsizetype i = m_winnersBeforeDraw; i < lines.size(); ++i)
        entries << lines[i].entry;
    m_window->resultsPanel()->showCurrentWinners(entries);
}

void ConsoleController::checkResultsFile() {
    const QByteArray& buffer = m_engine.results().buffer();
    const QFileInfo file(m_engine.results().filePath());
    console_status::WriteOutcome outcome;
    outcome.at = QDateTime::currentDateTime();
    // The write counts as held only when the file exists and its byte size equals the in-memory
    // buffer's. Any other size, larger or smaller, is reported as a failure.
    outcome.ok = file.exists() && file.size() == buffer.size();
    if (!outcome.ok)
        outcome.error = QStringLiteral("文件未包含全部结果");
    m_resultsWrite = outcome;
    m_window->status()->showResultsWrite(m_resultsWrite);
}

void ConsoleController::noteRecoveryWrite(bool ok, const QString& error) {
    m_recoveryWrite = console_status::WriteOutcome{QDateTime::currentDateTime(), ok, error};
    m_window->status()->showRecoveryWrite(m_recoveryWrite);
}

void ConsoleController::refreshStatus() {
    StatusPanel* status = m_window->status();
    status->showPool(m_engine.pool().count(), m_show.menu().poolOrigin->text());
    QStorageInfo storage(m_folder.dir());
    // -1 for invalid storage makes the status read the free space as unknown.
    status->showFreeSpace(storage.isValid() ? storage.bytesAvailable() : -1);
}

void ConsoleController::refresh() {
    // Changes made while the console is hidden are caught up when onShownChanged calls refresh on
    // showing.
    if (!m_window->isVisible())
        return;
    m_window->levels()->showRows(console_levels::rows(m_settings, m_engine.state()), chosenLevel());
    m_window->progressLabel()->setText(codec::toUnicode(m_engine.state().progressText()));
    m_window->resultsPanel()->showResults(m_engine.results().buffer());
    refreshStatus();
}
