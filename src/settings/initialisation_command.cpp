#include "settings/initialisation_command.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "settings/initialisation.h"

#include <QCoreApplication>

InitialisationCommand::InitialisationCommand(Services services, ConfigFile& config,
                                             const EventFolder& folder, const QString& program)
    : m_services(services), m_config(config), m_folder(folder),
      m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : program) {}

void InitialisationCommand::addFileToRemove(const QString& relativeName) {
    m_extraFiles << relativeName;
}

bool InitialisationCommand::run(const InitialisationValues& values) {
    const msgbox::Answer answer = m_services.dialogs.messageBox(
        QStringLiteral(
            "初始化以后界面布局及背景图将需要重新设置(同时抽奖进度被清除，将重新开始抽奖)！"),
        msgbox::kOkCancel, QStringLiteral("确定初始化？"));
    if (answer != msgbox::Answer::Ok)
        return false;

    QString error;
    if (!initialisation::resetEventFolder(m_folder, m_config, values, m_extraFiles, &error)) {
        m_services.dialogs.messageBox(QStringLiteral("初始化未能完成！\n%1").arg(error));
        return false;
    }
    m_services.dialogs.messageBox(QStringLiteral("初始化完毕，抽奖系统将重新启动！"));
    // A fresh instance on the same event folder; this one ends without the exit question.
    if (!m_services.shell.startProgram(m_program, {m_folder.dir()}))
        m_services.dialogs.messageBox(QStringLiteral("抽奖系统未能自动重新启动，请手动启动。"));
    m_services.shell.endProgram(0);
    return true;
}
