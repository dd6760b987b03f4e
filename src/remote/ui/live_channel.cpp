#include "remote/ui/live_channel.h"

#include "remote/access_tokens.h"
#include "remote/failure_limiter.h"
#include "remote/ui/client_address.h"

#include <QTimer>
#include <QWebSocket>

LiveChannel::LiveChannel(AccessTokens& tokens, FailureLimiter& limiter, Now now, State state,
                         QObject* parent)
    : QObject(parent), m_tokens(tokens), m_limiter(limiter), m_now(std::move(now)),
      m_state(std::move(state)) {
    m_ping = new QTimer(this);
    m_ping->setInterval(kPingMs);
    connect(m_ping, &QTimer::timeout, this, &LiveChannel::pingAll);
    m_ping->start();
}

LiveChannel::~LiveChannel() {
    closeAll();
}

void LiveChannel::adopt(QWebSocket* socket) {
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(1024);
    socket->setMaxAllowedIncomingFrameSize(1024);
    const QByteArray address = client_address::of(socket->peerAddress());
    if (m_limiter.isBlocked(address, m_now())) {
        socket->close(QWebSocketProtocol::CloseCode(kCloseTooManyFailures));
        socket->deleteLater();
        return;
    }
    m_waiting.append(socket);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& message) { onMessage(socket, message); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { drop(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { drop(socket); });
    QTimer::singleShot(kAuthTimeoutMs, socket, [this, socket] {
        if (m_waiting.contains(socket)) {
            socket->close(QWebSocketProtocol::CloseCode(kCloseUnauthorized));
            drop(socket);
        }
    });
}

void LiveChannel::onMessage(QWebSocket* socket, const QString& message) {
    if (!m_waiting.contains(socket))
        return; // clients only listen once they are in
    m_waiting.removeOne(socket);
    const AccessTokens::Capability capability = m_tokens.capabilityOf(message.toLatin1());
    if (capability != AccessTokens::Capability::Control &&
        capability != AccessTokens::Capability::View) {
        const QByteArray address = client_address::of(socket->peerAddress());
        if (capability == AccessTokens::Capability::None)
            m_limiter.noteFailure(address, m_now());
        socket->close(QWebSocketProtocol::CloseCode(kCloseUnauthorized));
        socket->deleteLater();
        return;
    }
    m_clients.append(socket);
    socket->sendTextMessage(QString::fromUtf8(m_state()));
    emit clientCountChanged(clientCount());
}

void LiveChannel::drop(QWebSocket* socket) {
    const bool wasClient = m_clients.removeOne(socket);
    m_waiting.removeOne(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (wasClient)
        emit clientCountChanged(clientCount());
}

void LiveChannel::publish(const QByteArray& state) {
    const QString text = QString::fromUtf8(state);
    for (QWebSocket* socket : std::as_const(m_clients))
        socket->sendTextMessage(text);
}

void LiveChannel::pingAll() {
    for (QWebSocket* socket : std::as_const(m_clients))
        socket->ping();
}

void LiveChannel::closeAll() {
    const QList<QWebSocket*> sockets = m_waiting + m_clients;
    m_waiting.clear();
    m_clients.clear();
    for (QWebSocket* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    emit clientCountChanged(0);
}
