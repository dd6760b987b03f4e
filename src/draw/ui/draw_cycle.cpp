#include "draw/ui/draw_cycle.h"

#include "config/config_file.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/level_choice_controller.h"
#include "draw/ui/winner_display.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"
#include "platform/shell.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "presentation/draw_sounds.h"
#include "presentation/ui/celebration_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/winners_label.h"

#include <QAction>
#include <QFontInfo>
#include <QTimer>
#include <algorithm>

namespace {

void showMessage(Dialogs& dialogs, const DrawMessage& message) {
    dialogs.messageBox(message.text, msgbox::kOk, message.caption);
}

} // namespace

DrawCycle::DrawCycle(DrawWindow& window, DrawEngine& engine, CelebrationController& celebration,
                     ConfigFile& config, const EventFolder& folder, Services services,
                     QObject* parent)
    : QObject(parent), m_window(window), m_engine(engine), m_celebration(celebration),
      m_config(config), m_folder(folder), m_services(services) {
    m_levelChoice = new LevelChoiceController(window, engine, services.dialogs, folder, this);

    m_autoStop = new QTimer(this);
    m_autoStop->setObjectName(QStringLiteral("时钟_定时停止"));
    m_autoStop->setSingleShot(true);
    connect(m_autoStop, &QTimer::timeout, this, &DrawCycle::stop);

    // A precise timer keeps an even rhythm at the default 30 ms (a coarse one may drift by 5 %).
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setTimerType(Qt::PreciseTimer);
    connect(m_refreshTimer, &QTimer::timeout, this, &DrawCycle::refresh);

    connect(window.startButton(), &QAbstractButton::clicked, this, &DrawCycle::start);
    connect(window.stopButton(), &QAbstractButton::clicked, this, &DrawCycle::stop);
    connect(&window, &DrawWindow::spaceStartRequested, this, &DrawCycle::pressShowingButton);
    connect(&celebration, &CelebrationController::finished, this,
            &DrawCycle::onCelebrationFinished);
}

DrawCycle::~DrawCycle() = default;

QByteArray DrawCycle::levelText() const {
    return codec::fromUnicode(m_window.levelSelector()->currentText());
}

void DrawCycle::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void DrawCycle::pressShowingButton() {
    if (m_state == State::Rolling)
        stop();
    else
        start();
}

void DrawCycle::start() {
    if (m_state != State::Idle && m_state != State::Celebrating)
        return;
    const StartCheck check = m_engine.startChecks(levelText());
    if (check.kind == StartCheck::Kind::TooManyEntries) {
        // The list is beyond what the program draws from: it ends without saving anything.
        showMessage(m_services.dialogs, *check.message);
        m_services.shell.endProgram(0);
        return;
    }
    // A new start closes the fireworks of the previous draw at once.
    m_celebration.cancel();
    if (check.kind == StartCheck::Kind::Refused) {
        showMessage(m_services.dialogs, *check.message);
        return;
    }

    armAutoStop();
    showDrawButton(true);
    m_engine.state().setRolling(true);
    m_config.setHidden();
    winner_display::widenCongratulation(m_window);
    m_refreshCount = 0;
    setState(State::Rolling);
    if (check.kind == StartCheck::Kind::EmptyPool) {
        // Nothing to roll: the stop button stays, and the operator's stop returns to idle.
        m_entriesRolling = false;
        showMessage(m_services.dialogs, *check.message);
        return;
    }

    winner_display::clearForDraw(m_window);
    draw_sounds::startBackgroundTune(m_services.sound, m_folder,
                                     m_engine.settings().flag(PrizeSettings::Flag::MusicOn));
    m_entriesRolling = true;
    refresh(); // the first entries at once, then at the scroll delay
    if (m_entriesRolling)
        m_refreshTimer->start(std::max(0, m_engine.state().scrollDelay()));
}

void DrawCycle::armAutoStop() {
    const int interval = m_engine.autoStopIntervalMs();
    if (interval > 0)
        m_autoStop->start(interval);
    else
        m_autoStop->stop();
}

void DrawCycle::showDrawButton(bool stopShowing) {
    ImageButton* start = m_window.startButton();
    ImageButton* stop = m_window.stopButton();
    // Show the new button before hiding the old one, so the focus never falls elsewhere.
    (stopShowing ? stop : start)->show();
    (stopShowing ? stop : start)->setFocus(Qt::OtherFocusReason);
    (stopShowing ? start : stop)->hide();
}

void DrawCycle::refresh() {
    if (++m_refreshCount > m_refreshLimit) {
        // A draw left rolling for days: it ends without picking anybody.
        m_refreshTimer->stop();
        m_entriesRolling = false;
        m_autoStop->stop();
        m_engine.state().setRolling(false);
        showDrawButton(false);
        finishDraw(false);
        return;
    }
    const double pointSize = QFontInfo(m_window.winnersLabel()->font()).pointSizeF();
    winner_display::showRolling(m_window, m_engine.rollingText(),
                                m_engine.rollingLabelHeight(pointSize));
    ImageButton* stop = m_window.stopButton();
    if (!stop->hasFocus())
        stop->setFocus(Qt::OtherFocusReason);
    // A settings save may change the scroll delay while the entries roll.
    const int delay = std::max(0, m_engine.state().scrollDelay());
    if (m_refreshTimer->isActive() && m_refreshTimer->interval() != delay)
        m_refreshTimer->setInterval(delay);
    emit refreshed();
}

void DrawCycle::stop() {
    m_engine.state().setRolling(false);
    showDrawButton(false);
    m_autoStop->stop();
    if (m_state != State::Rolling)
        return; // an auto-stop without a draw changes nothing
    m_refreshTimer->stop();
    if (!m_entriesRolling) {
        setState(State::Idle);
        return;
    }
    m_entriesRolling = false;
    pickAndAnnounce();
}

void DrawCycle::pickAndAnnounce() {
    setState(State::Picking);
    const PickOutcome outcome = m_engine.pickWinnersToBuffer(levelText());
    // The recovery record learns of the winners before anybody sees them or the results file
    // holds them: a crash at any later instant cannot hand them back to the pool.
    QString recordError;
    const bool recorded = !m_recordAhead || m_recordAhead(&recordError);
    // The audience sees the winners before the results file is written (a busy disk can take
    // a while); every winner is already safe in the results buffer and the record.
    winner_display::showWinners(m_window, outcome);
    winner_display::paintNow(m_window);
    emit winnersShown();
    const std::optional<QString> writeError = m_engine.writeDrawResults();
    if (outcome.poolExhausted)
        showMessage(m_services.dialogs, *outcome.poolExhausted);
    if (outcome.playEndSound)
        draw_sounds::playEndSound(m_services.sound, m_folder);
    // A folder that cannot be written fails both: the operator hears of it once.
    if (writeError)
        reportResultsWriteError(*writeError);
    followRecord(recorded, recordError, writeError.has_value());
    finishDraw(true);
}

void DrawCycle::followRecord(bool recorded, const QString& error, bool resultsFailed) {
    if (recorded == !m_recordFailing)
        return;
    m_recordFailing = !recorded;
    if (!recorded) {
        // A folder that refuses both files is told once, by the results message.
        m_recordFailureTold = !resultsFailed;
        if (m_recordFailureTold)
            reportRecordError(error);
        return;
    }
    if (!m_recordFailureTold)
        return;
    m_recordFailureTold = false;
    m_services.dialogs.messageBox(
        QStringLiteral("恢复记录又可以写入了：程序若意外中断，重新启动后可以自动恢复。"),
        msgbox::kOk, QStringLiteral("恢复记录"));
}

void DrawCycle::reportResultsWriteError(const QString& error) {
    m_services.dialogs.messageBox(
        QStringLiteral("抽奖结果无法保存到文件：%1\n\n"
                       "本次中奖结果仍完整保留在程序中，没有丢失；下一位中奖者产生时，"
                       "程序会再次尝试保存全部结果。请检查该文件夹是否可写、磁盘是否已满。")
            .arg(error),
        msgbox::kOkWarning, QStringLiteral("抽奖结果保存失败"));
}

void DrawCycle::reportRecordError(const QString& error) {
    m_services.dialogs.messageBox(
        QStringLiteral(
            "恢复记录无法写入：%1\n\n"
            "本次中奖结果仍完整保留在程序中；但若程序此时意外中断，重新启动后无法自动恢复。"
            "请检查该文件夹是否可写、磁盘是否已满。")
            .arg(error),
        msgbox::kOkWarning, QStringLiteral("恢复记录写入失败"));
}

void DrawCycle::finishDraw(bool celebrate) {
    winner_display::raiseDrawControls(m_window);
    m_window.startButton()->setFocus(Qt::OtherFocusReason);
    if (celebrate) {
        m_celebration.celebrate(); // nothing when the effects are disabled
        if (m_celebration.isShowing()) {
            setState(State::Celebrating);
            return;
        }
    }
    setState(State::Idle);
}

void DrawCycle::onCelebrationFinished() {
    if (m_state == State::Celebrating)
        setState(State::Idle);
}
