#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"

#include <QDialog>

class ConfigFile;
class QLineEdit;
class QPushButton;

// The small modal window that guards the prize settings: "进入设置" with the right password
// asks for the settings panel (settingsPanelRequested) and closes; "修改密码" with the right
// password in the box sets a new one, typed twice in masked inputs.
class PasswordWindow : public QDialog {
    Q_OBJECT
  public:
    PasswordWindow(ConfigFile& config, const EventFolder& folder, Services services,
                   QWidget* parent = nullptr);

  signals:
    // The password was right: show the prize settings panel and enable its save button.
    void settingsPanelRequested();

  private:
    void logIn();
    void changePassword();
    QByteArray typedPassword() const;

    ConfigFile& m_config;
    EventFolder m_folder;
    Services m_services;
    QLineEdit* m_password;
    QPushButton* m_logIn;
    QPushButton* m_change;
};
