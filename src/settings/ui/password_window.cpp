/*
 * Builds the fixed-size modal password dialog and handles its two buttons, each of which checks
 * the typed text through a PasswordStore made fresh over the shared ConfigFile. The typed text
 * becomes code-page bytes through codec::fromUnicode before any comparison or storage. A correct
 * login emits settingsPanelRequested, makes sure the event's pictures folder exists and then
 * closes the dialog. A password change asks twice through the injected dialogs service, and it
 * closes the dialog only after a non-empty password was stored.
 */
#include "settings/ui/password_window.h"

#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "settings/password_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kNewPasswordPrompt = QStringLiteral("请输入密码");
const QString kRepeatPrompt = QStringLiteral("请再次输入密码");
} // namespace

PasswordWindow::PasswordWindow(ConfigFile& config, const EventFolder& folder, Services services,
                               QWidget* parent)
    : QDialog(parent), m_config(config), m_folder(folder), m_services(services) {
    setObjectName(QStringLiteral("PasswordWindow"));
    setWindowTitle(QStringLiteral("密码设置！"));
    setModal(true);
    // The controls below sit at absolute coordinates inside this 380 by 180 area, so a new size
    // means moving them as well.
    setFixedSize(380, 180);

    auto* label = new QLabel(QStringLiteral("输入密码(初始密码为空)："), this);
    label->setObjectName(QStringLiteral("标签1"));
    label->setGeometry(8, 24, 144, 32);
    label->setWordWrap(true);

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("编辑框1"));
    m_password->setGeometry(160, 24, 192, 32);
    m_password->setEchoMode(QLineEdit::Password);

    m_logIn = new QPushButton(QStringLiteral("进入设置"), this);
    m_logIn->setObjectName(QStringLiteral("按钮_登陆"));
    m_logIn->setGeometry(85, 80, 80, 32);
    m_logIn->setDefault(true); // Enter in the box logs in

    m_change = new QPushButton(QStringLiteral("修改密码"), this);
    m_change->setObjectName(QStringLiteral("按钮_修改密码"));
    m_change->setGeometry(209, 80, 80, 32);
    // Without this, focus on the change button would make it the default, and Enter would change
    // the password instead of logging in.
    m_change->setAutoDefault(false);

    connect(m_logIn, &QPushButton::clicked, this, &PasswordWindow::logIn);
    connect(m_change, &QPushButton::clicked, this, &PasswordWindow::changePassword);
    m_password->setFocus();
}

QByteArray PasswordWindow::typedPassword() const {
    // Both buttons work on these code-page bytes, so a password is checked in the same encoding it
    // is stored in.
    return codec::fromUnicode(m_password->text());
}

void PasswordWindow::logIn() {
    PasswordStore store(m_config);
    if (!store.logIn(typedPassword())) {
        m_services.dialogs.messageBox(QStringLiteral("密码不正确！请重新输入。"));
        return;
    }
    // The signal goes out before accept, so a receiver connected before exec opens the panel while
    // this dialog's modal loop is still running.
    emit settingsPanelRequested();
    files::createDirectory(m_folder.path(event_files::picturesFolder())); // may exist already
    accept();
}

void PasswordWindow::changePassword() {
    PasswordStore store(m_config);
    const QByteArray current = typedPassword();
    // The old password must be typed in the box itself, because the change prompts never ask for
    // it.
    if (!store.matches(current)) {
        m_services.dialogs.messageBox(QStringLiteral("请在密码框输入原始密码后再修改！"));
        return;
    }

    // Cancelling the new password keeps the current one (it is stored afresh below).
    // Cancelling the repeat abandons the change: nothing is written and nothing reported.
    QByteArray next = current;
    QString first;
    if (m_services.dialogs.inputBox(kNewPasswordPrompt, kNewPasswordPrompt, first, true)) {
        QString second;
        if (!m_services.dialogs.inputBox(kRepeatPrompt, kNewPasswordPrompt, second, true))
            return;
        // Typing "abc" and then "abd" ends here: the message shows, nothing is stored and the
        // dialog stays open.
        if (first != second) {
            m_services.dialogs.messageBox(QStringLiteral("两次输入的密码不一致！"));
            return;
        }
        next = codec::fromUnicode(first);
    }

    QString error;
    // When the write fails, the store's error text is shown and the dialog stays open.
    if (!store.store(next, &error)) {
        m_services.dialogs.messageBox(QStringLiteral("密码未能保存！\n%1").arg(error));
        return;
    }
    // The empty password has already been stored at this point; the dialog only warns and stays
    // open.
    if (next.isEmpty()) {
        m_services.dialogs.messageBox(QStringLiteral("您没有设置任何密码！"));
        return;
    }
    m_services.dialogs.messageBox(QStringLiteral("设置成功！请牢记您的密码！"));
    accept();
}
