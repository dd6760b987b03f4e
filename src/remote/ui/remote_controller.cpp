/*
 * Wires the network service to the draw. The constructor builds the RemoteServer with two
 * callbacks, one producing the state JSON and one running a command, and connects the panel's and
 * the draw's signals. Every change the pages may show goes through stateChanged(), which starts a
 * 10 ms single-shot timer only while listening, so a burst of changes ends in one publishNow().
 * switchOn() listens and then issueLinks() renews the tokens and builds the links; switchOff() and
 * a failed listen clear the tokens. statusLineChanged is emitted at each step that alters what
 * statusLine() reports.
 */
#include "remote/ui/remote_controller.h"

#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "platform/text_codec.h"
#include "remote/remote_state.h"
#include "remote/ui/remote_panel.h"
#include "results/ui/forfeit_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"

#include <QAction>
#include <QTimer>
#include <cstdio>

RemoteController::RemoteController(Parts parts, QObject* parent)
    : QObject(parent), m_show(parts.show), m_cycle(parts.cycle), m_engine(parts.engine),
      m_settings(parts.settings), m_forfeit(parts.forfeit), m_dialogs(parts.dialogs),
      m_commands(std::move(parts.commands)), m_panel(std::make_unique<RemotePanel>()) {
    // Both callbacks reach back into this controller; the server is a child QObject, so it is
    // deleted with it.
    m_server = new RemoteServer(
        m_tokens, [this] { return stateJson(); },
        [this](const QString& command, const QString& argument, const QByteArray& address) {
            return runCommand(command, argument, address);
        },
        this);
    m_openAction = new QAction(QStringLiteral("遥控与直播…"), this);
    m_openAction->setObjectName(QStringLiteral("remoteService"));
    connect(m_openAction, &QAction::triggered, this, [this] {
        m_panel->show();
        m_panel->raise();
        m_panel->activateWindow();
    });
    // Changes come in bursts (a stop: the state, the winners, the level's count); the pages
    // get one state for them, well within a frame.
    m_publish = new QTimer(this);
    m_publish->setSingleShot(true);
    m_publish->setInterval(10);
    connect(m_publish, &QTimer::timeout, this, &RemoteController::publishNow);
    // The panel sends the switch's checked state: on switches on with a default Request, and off
    // switches off.
    connect(m_panel.get(), &RemotePanel::switchRequested, this, [this](bool on) {
        if (on)
            switchOn(remote_option::Request{});
        else
            switchOff();
    });
    connect(m_panel.get(), &RemotePanel::disconnectAllRequested, this,
            &RemoteController::disconnectAll);
    connect(m_server, &RemoteServer::liveClientCountChanged, this, [this](int count) {
        m_panel->showClients(count);
        emit statusLineChanged(statusLine());
    });
    connectDraw();
}

RemoteController::~RemoteController() {
    // The child server is deleted only by the QObject base destructor, after the members its
    // callbacks use have gone; closing it here happens while they still exist.
    m_server->close();
}

void RemoteController::connectDraw() {
    connect(&m_cycle, &DrawCycle::stateChanged, this, [this](DrawCycle::State state) {
        // Remembers how many winners existed when the roll began, so winnersShown takes only this
        // draw's winners. Example: with 12 recorded before the roll and 3 added at the stop,
        // winnersSince(buffer, 12) yields those 3.
        if (state == DrawCycle::State::Rolling) {
            m_winnersBeforeDraw = remote_state::winnerCount(m_engine.results().buffer());
            m_currentWinners.clear();
        }
        stateChanged();
    });
    connect(&m_cycle, &DrawCycle::winnersShown, this, [this] {
        m_currentWinners =
            remote_state::winnersSince(m_engine.results().buffer(), m_winnersBeforeDraw);
        stateChanged();
    });
    // A forfeit clears the winners from the show.
    connect(&m_forfeit, &ForfeitController::forfeitRecorded, this, [this] {
        m_currentWinners.clear();
        stateChanged();
    });
    connect(&m_settings, &PrizeSettings::changed, this, &RemoteController::stateChanged);
    connect(m_show.levelSelector(), &QComboBox::currentTextChanged, this,
            &RemoteController::stateChanged);
}

bool RemoteController::switchOn(const remote_option::Request& request) {
    // Already listening: no new tokens are made, and the existing links stay valid.
    if (isOn())
        return true;
    const quint16 port = m_server->listen(request.port, request.fallBackToFreePort);
    // Port 0 means listening failed on the requested port and, when fallback was allowed, on any
    // free port as well.
    if (port == 0) {
        // Clearing the tokens here leaves none usable while the service is off.
        m_tokens.clear();
        m_panel->showOff(QStringLiteral("未能开启：端口 %1 无法监听。").arg(request.port));
        emit statusLineChanged(statusLine());
        return false;
    }
    issueLinks();
    return true;
}

void RemoteController::switchOff() {
    m_server->close();
    m_tokens.clear();
    m_links = {};
    m_panel->showOff();
    emit statusLineChanged(statusLine());
}

void RemoteController::disconnectAll() {
    if (!isOn())
        return;
    m_server->disconnectAll();
    // Fresh tokens after the disconnect, so a page that reconnects with an old link no longer gets
    // in.
    issueLinks();
}

// New tokens, and the links with them: on standard output (one URL per line, nothing else)
// and in the panel.
void RemoteController::issueLinks() {
    m_tokens.renew();
    m_links = remote_links::make(remote_links::lanAddress(), m_server->port(), m_tokens);
    // Printed in the order remote, live, standby.
    for (const QString& url : {m_links.remote, m_links.live, m_links.standby})
        std::fprintf(stdout, "%s\n", qPrintable(url));
    // Flushed so that a process reading the pipe gets the lines at once rather than when the
    // buffer fills.
    std::fflush(stdout);
    m_panel->showOn(m_server->port(), m_links);
    emit statusLineChanged(statusLine());
}

void RemoteController::stateChanged() {
    // While the service is off nothing is scheduled; while the timer runs, further calls are
    // absorbed into the pending publish.
    if (isOn() && !m_publish->isActive())
        m_publish->start();
}

void RemoteController::publishNow() {
    m_server->publish(stateJson());
}

QByteArray RemoteController::stateJson() const {
    remote_state::Show show;
    show.levelText = codec::fromUnicode(m_show.levelSelector()->currentText());
    show.rolling = m_cycle.state() == DrawCycle::State::Rolling;
    // An unset blackoutActive reads as no blackout.
    show.blackout = m_commands.blackoutActive && m_commands.blackoutActive();
    show.currentWinners = m_currentWinners;
    return remote_state::json(m_settings, m_engine.state(), m_engine.results().buffer(), show);
}

QString RemoteController::statusLine() const {
    if (!isOn())
        return QStringLiteral("遥控与直播：未开启");
    QString line = QStringLiteral("遥控与直播：已开启（端口 %1），%2 个页面在线")
                       .arg(m_server->port())
                       .arg(m_server->liveClientCount());
    if (!m_lastCommand.isEmpty())
        line += QStringLiteral("；最近命令 ") + m_lastCommand;
    return line;
}
