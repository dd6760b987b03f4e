#pragma once

#include "remote/ui/remote_links.h"

#include <QDateTime>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The console's window of the network service, "遥控与直播": the switch, the three URLs with
// their QR codes (hidden until the operator asks for them, since whoever sees the control code
// can run the draw), the number of connected pages, "全部断开" and every command received with
// its time, its client's address and how it went. Not modal: commands keep working while it is
// open.
class RemotePanel : public QWidget {
    Q_OBJECT
  public:
    explicit RemotePanel(QWidget* parent = nullptr);

    void showOff(const QString& reason = {});
    void showOn(quint16 port, const remote_links::Links& links);
    void showClients(int count);
    void addCommand(const QDateTime& at, const QByteArray& address, const QString& command, bool ok,
                    const QString& message);

    QPushButton* switchButton() const { return m_switch; }
    QPushButton* disconnectButton() const { return m_disconnect; }
    QCheckBox* showLinksBox() const { return m_showLinks; }
    QLabel* clientsLabel() const { return m_clients; }
    QTableWidget* commandList() const { return m_commands; }

  signals:
    void switchRequested(bool on);
    void disconnectAllRequested();

  private:
    struct LinkRow {
        QLineEdit* url = nullptr;
        QLabel* qr = nullptr;
    };
    LinkRow addLinkRow(QGridLayout* grid, int row, const QString& caption, const char* name);
    void setLink(LinkRow& row, const QString& url);
    void updateLinksVisible();

    QPushButton* m_switch = nullptr;
    QLabel* m_state = nullptr;
    QCheckBox* m_showLinks = nullptr;
    QWidget* m_linkBox = nullptr;
    LinkRow m_remote, m_live, m_standby;
    QLabel* m_clients = nullptr;
    QPushButton* m_disconnect = nullptr;
    QTableWidget* m_commands = nullptr;
};
