// The commands of the phone remote (RemoteController::runCommand): each is an action of the
// operator's own, and meets the same rules.
#include "draw/draw_messages.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "platform/text_codec.h"
#include "remote/command_dialogs.h"
#include "remote/ui/remote_controller.h"
#include "remote/ui/remote_panel.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/settings_frame.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

namespace {

// Any command not matched above is labelled as the blackout toggle, as execute() treats it.
QString commandLabel(const QString& command, const QString& argument) {
    if (command == QLatin1String("toggle"))
        return QStringLiteral("开始/停止");
    if (command == QLatin1String("level"))
        return QStringLiteral("选择奖项：%1").arg(argument);
    if (command == QLatin1String("next"))
        return QStringLiteral("下一个奖项");
    return QStringLiteral("黑屏/取消黑屏");
}

} // namespace

RemoteServer::Reply RemoteController::runCommand(const QString& command, const QString& argument,
                                                 const QByteArray& clientAddress) {
    // The reply is worked out first so the log entry can record how it went; refused commands are
    // logged too.
    const RemoteServer::Reply reply = execute(command, argument);
    const QDateTime at = QDateTime::currentDateTime();
    const QString label = commandLabel(command, argument);
    m_panel->addCommand(at, clientAddress, label, reply.ok, reply.message);
    // Time, client address, label, then the refusal mark only when the command was refused.
    m_lastCommand =
        QStringLiteral("%1 %2 %3%4")
            .arg(at.toString(QStringLiteral("HH:mm:ss")), QString::fromLatin1(clientAddress), label,
                 reply.ok ? QString() : QStringLiteral("（已拒绝）"));
    emit statusLineChanged(statusLine());
    // An accepted command may have changed what the pages show.
    stateChanged();
    return reply;
}

bool RemoteController::dialogOpen() const {
    // Counts the show's own dialogs and also any other modal widget that Qt has active.
    return m_dialogs.isShowing() || QApplication::activeModalWidget() != nullptr;
}

RemoteServer::Reply RemoteController::execute(const QString& command, const QString& argument) {
    // Checked before anything runs, so no command acts while the operator has a box to answer.
    if (dialogOpen())
        return {false, QStringLiteral("电脑上有一个对话框正等待操作员处理，"
                                      "处理完之前不能执行遥控命令。")};
    QStringList notices;
    QString refusal;
    bool done = false;
    {
        // The show's refusals come back as the answer instead of a box on the laptop.
        CommandDialogs::Capture capture(m_dialogs);
        if (command == QLatin1String("toggle"))
            done = toggle(&refusal);
        else if (command == QLatin1String("level"))
            done = chooseLevel(argument, &refusal);
        else if (command == QLatin1String("next"))
            done = nextLevel(&refusal);
        else if (m_commands.toggleBlackout) {
            m_commands.toggleBlackout();
            done = true;
        }
        notices = capture.notices();
    }
    // For level and next, any notice turns the command into a refusal; toggle with a notice still
    // counts as done. The message is the refusal when one was set, otherwise the joined notices.
    if (!done || (command != QLatin1String("toggle") && !notices.isEmpty()))
        return {false, refusal.isEmpty() ? notices.join(QLatin1Char('\n')) : refusal};
    if (!notices.isEmpty()) {
        // The draw went ahead with a notice (the list ran out): the operator sees it too.
        QTimer::singleShot(0, this, [this, notices] {
            for (const QString& notice : notices)
                m_dialogs.messageBox(notice);
        });
    }
    return {true, notices.join(QLatin1Char('\n'))};
}

// The space bar's rules: nothing while the projector is black or the settings panel is open.
bool RemoteController::toggle(QString* refusal) {
    // An unset blackoutActive counts as no blackout.
    if (m_commands.blackoutActive && m_commands.blackoutActive()) {
        *refusal = QStringLiteral("投影正在黑屏，不能开始或停止抽奖。");
        return false;
    }
    if (!m_show.settingsFrame()->isHidden()) {
        *refusal = QStringLiteral("奖项设置面板正在打开，不能开始或停止抽奖。");
        return false;
    }
    // The request goes through the space bar's signal, and success is judged only by a change of
    // the cycle's state. A request the show ignores returns false with an empty refusal, so the
    // captured notices become the answer.
    const DrawCycle::State before = m_cycle.state();
    emit m_show.spaceStartRequested();
    return m_cycle.state() != before;
}

QString RemoteController::levelText() const {
    return m_show.levelSelector()->currentText();
}

bool RemoteController::chooseLevel(const QString& name, QString* refusal) {
    const int level = m_settings.firstLevelNamed(codec::fromUnicode(name));
    // A result of 0 is taken as no level of that name.
    if (level == 0) {
        *refusal = draw_messages::levelUnavailable().text;
        return false;
    }
    if (m_commands.chooseLevel)
        m_commands.chooseLevel(level);
    // Succeeds only if the selector now shows the requested name; an unset chooseLevel or a
    // rejected choice fails with the refusal left empty.
    return levelText() == name;
}

bool RemoteController::nextLevel(QString* refusal) {
    const QString before = levelText();
    if (m_commands.levelUp)
        m_commands.levelUp();
    // When levelUp is unset or the selector's text did not move, the fixed refusal below applies.
    if (levelText() != before)
        return true;
    *refusal = QStringLiteral("没有下一个还有名额的奖项。");
    return false;
}
