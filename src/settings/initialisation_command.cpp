/*
 * Resets the event after a password check and a confirmation. run() checks the password, plans
 * dated copies of the records, counts winners, asks for confirmation, keeps the copies, resets the
 * folder, then starts a new instance on the same folder and ends this one. A cancel or failure
 * before resetEventFolder shows a message when needed and returns false with that reset not yet
 * run.
 */
#include "settings/initialisation_command.h"

#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/text_codec.h"
#include "settings/initialisation.h"
#include "settings/password_store.h"
#include "settings/records_copy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

InitialisationCommand::InitialisationCommand(Services services, ConfigFile& config,
                                             const EventFolder& folder, const QString& program)
    : m_services(services), m_config(config), m_folder(folder),
      m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : program) {}

void InitialisationCommand::addFileToRemove(const QString& relativeName) {
    m_extraFiles << relativeName;
}

// The same password as the prize settings guards the reset, when one is set.
bool InitialisationCommand::passwordAccepted() {
    PasswordStore store(m_config);
    // matches() with empty bytes is true only when no password is stored, so no prompt appears
    // then.
    if (store.matches(QByteArray()))
        return true;
    QString typed;
    if (!m_services.dialogs.inputBox(QStringLiteral("请输入设置密码："),
                                     QStringLiteral("软件初始化"), typed, true))
        return false;
    // The typed text is converted to code-page bytes, the form PasswordStore compares.
    if (store.matches(codec::fromUnicode(typed)))
        return true;
    m_services.dialogs.messageBox(QStringLiteral("密码错误！软件没有初始化。"), msgbox::kOk,
                                  QStringLiteral("软件初始化"));
    return false;
}

bool InitialisationCommand::confirmed(int winners, const QStringList& copies) {
    QString text = QStringLiteral(
        "初始化以后界面布局及背景图将需要重新设置(同时抽奖进度被清除，将重新开始抽奖)！");
    if (winners > 0)
        text += QStringLiteral("\r\n\r\n本次活动已有 %1 名中奖者。").arg(winners);
    if (!copies.isEmpty())
        text += QStringLiteral("\r\n\r\n初始化之前，抽奖结果和进度先另存为：\r\n%1")
                    .arg(copies.join(QStringLiteral("\r\n")));
    return m_services.dialogs.messageBox(text, msgbox::kOkCancelDefaultCancel,
                                         QStringLiteral("确定初始化？")) == msgbox::Answer::Ok;
}

bool InitialisationCommand::run(const InitialisationValues& values) {
    if (!passwordAccepted())
        return false;
    const QList<records_copy::Copy> copies =
        records_copy::plannedCopies(m_folder, QDateTime::currentDateTime());
    QStringList targets;
    for (const records_copy::Copy& copy : copies)
        targets << copy.target;
    // The larger of the two counts is shown, since the in-memory results may hold winners the file
    // does not yet have.
    const int winners = std::max(
        records_copy::winnerCount(m_resultsInMemory),
        records_copy::winnerCount(files::readFileBytes(m_folder.path(event_files::results()))));
    if (!confirmed(winners, targets))
        return false;

    QString error;
    // Nothing is removed unless every record has been kept first.
    if (!records_copy::keep(copies, &error)) {
        m_services.dialogs.messageBox(
            QStringLiteral("初始化未能完成！没有删除任何文件。\n%1").arg(error));
        return false;
    }
    if (!initialisation::resetEventFolder(m_folder, m_config, values, m_extraFiles, &error)) {
        m_services.dialogs.messageBox(QStringLiteral("初始化未能完成！\n%1").arg(error));
        return false;
    }
    m_services.dialogs.messageBox(QStringLiteral("初始化完毕，抽奖系统将重新启动！"));
    // A fresh instance on the same event folder; this one ends without the exit question.
    if (!m_services.shell.startProgram(m_program, {m_folder.dir()}))
        m_services.dialogs.messageBox(QStringLiteral("抽奖系统未能自动重新启动，请手动启动。"));
    // endProgram runs whether or not the restart succeeded.
    m_services.shell.endProgram(0);
    return true;
}
