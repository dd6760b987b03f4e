#pragma once

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// The listening socket of the network service, with the limits that keep one client from
// taking the laptop's memory or the service's places: at most kMaxClients connections at a
// time (a further one is closed at once), at most kReadBudget bytes received on a connection
// before the service answers anything, and a connection that stays silent for kIdleMs in both
// directions is closed (the live updates send a keep-alive well within that).
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
  public:
    static constexpr int kMaxClients = 64;
    static constexpr qint64 kReadBudget = 64 * 1024;
    static constexpr int kIdleMs = 60'000;

    explicit GuardedTcpServer(QObject* parent = nullptr);

    int openConnections();
    // Closes every connection.
    void closeAll();

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    void guard(QTcpSocket* socket);

    QList<QPointer<QTcpSocket>> m_sockets;
};
