#include "remote/ui/guarded_tcp_server.h"

#include <QTimer>

namespace {

// What a connection has received since the service last answered on it.
struct ReadAccount {
    qint64 received = 0;
    qint64 leftUnread = 0; // bytes the reader left in the socket after the last arrival
};

} // namespace

GuardedTcpServer::GuardedTcpServer(QObject* parent) : QTcpServer(parent) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (openConnections() >= kMaxClients) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_sockets.append(socket);
    guard(socket);
    addPendingConnection(socket);
}

int GuardedTcpServer::openConnections() {
    m_sockets.removeIf([](const QPointer<QTcpSocket>& socket) {
        return !socket || socket->state() == QAbstractSocket::UnconnectedState;
    });
    return int(m_sockets.size());
}

// Connected before the HTTP server takes the socket, so these run before it reads.
void GuardedTcpServer::guard(QTcpSocket* socket) {
    auto account = std::make_shared<ReadAccount>();
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(kIdleMs);
    connect(idle, &QTimer::timeout, socket, &QAbstractSocket::abort);
    idle->start();
    QPointer<QTcpSocket> guarded(socket);
    connect(socket, &QIODevice::readyRead, this, [guarded, account, idle] {
        idle->start();
        const qint64 available = guarded->bytesAvailable();
        account->received += std::max<qint64>(0, available - account->leftUnread);
        if (account->received > kReadBudget) {
            QMetaObject::invokeMethod(
                guarded,
                [guarded] {
                    if (guarded)
                        guarded->abort();
                },
                Qt::QueuedConnection);
            return;
        }
        // After the reader's turn: what it left counts once, not again at the next arrival.
        QMetaObject::invokeMethod(
            guarded,
            [guarded, account] {
                if (guarded)
                    account->leftUnread = guarded->bytesAvailable();
            },
            Qt::QueuedConnection);
    });
    connect(socket, &QIODevice::bytesWritten, this, [account, idle] {
        idle->start();
        account->received = 0;
    });
}

void GuardedTcpServer::closeAll() {
    const QList<QPointer<QTcpSocket>> sockets = m_sockets;
    for (const QPointer<QTcpSocket>& socket : sockets) {
        if (socket)
            socket->abort();
    }
    m_sockets.clear();
}
