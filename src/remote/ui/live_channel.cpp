/*
 * Keeps the open Server-Sent Events connections in one list of QPointer so a deleted socket reads
 * as null. open() writes the stream's headers and the first state event, then adds the socket to
 * the list. publish() and the keep-alive timer write to every connected socket in it. drop()
 * removes a socket once it disconnects or is destroyed, and closeAll() empties the list;
 * clientCountChanged follows each of these changes.
 */
#include "remote/ui/live_channel.h"

#include "remote/ui/http_endpoint.h"
#include "remote/ui/remote_routes.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Example: state {"a":1} goes out as "data: {"a":1}" followed by two newlines, which a reader
// takes as one message event.
QByteArray stateEvent(const QByteArray& state) {
    return "data: " + state + "\n\n"; // compact JSON holds no line break
}

} // namespace

LiveChannel::LiveChannel(QObject* parent) : QObject(parent) {
    m_keepAlive = new QTimer(this);
    m_keepAlive->setInterval(kKeepAliveMs);
    // A line starting with a colon is an SSE comment that the page ignores, yet it puts traffic on
    // every stream each kKeepAliveMs, so an otherwise quiet stream is not idle.
    connect(m_keepAlive, &QTimer::timeout, this, [this] { sendToAll(": keep-alive\n\n"); });
    m_keepAlive->start();
}

LiveChannel::~LiveChannel() {
    closeAll();
}

void LiveChannel::open(const QHttpServerRequest& request, QTcpSocket* socket,
                       const QByteArray& state) {
    {
        QHttpServerResponder responder = HttpEndpoint::responder(request, socket);
        responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        for (const auto& [name, value] : remote_routes::securityHeaders())
            responder.writeHeader(name, value);
        responder.writeHeader("Content-Type", "text/event-stream; charset=utf-8");
        // No length: the body is the stream, and it ends when the connection does.
        responder.writeHeader("Connection", "close");
        responder.writeBody(stateEvent(state));
    }
    // From here on, sendToAll writes to the socket directly, not through the responder.
    m_clients.append(socket);
    // Both signals lead to drop(); when a socket disconnects and is then destroyed, the second
    // call finds nothing to remove.
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { drop(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { drop(socket); });
    emit clientCountChanged(clientCount());
}

void LiveChannel::drop(QTcpSocket* socket) {
    const qsizetype before = m_clients.size();
    // Null entries are swept out here too, whichever socket triggered the call.
    m_clients.removeIf([socket](const QPointer<QTcpSocket>& client) {
        return !client || client.data() == socket;
    });
    // The signal fires only when something was actually removed, so the repeated drop() calls
    // yield one signal.
    if (m_clients.size() != before)
        emit clientCountChanged(clientCount());
}

void LiveChannel::publish(const QByteArray& state) {
    sendToAll(stateEvent(state));
}

void LiveChannel::sendToAll(const QByteArray& bytes) {
    // Iterates over a copy in case a write leads to drop() changing m_clients during the loop.
    const QList<QPointer<QTcpSocket>> clients = m_clients;
    for (const QPointer<QTcpSocket>& client : clients) {
        if (client && client->state() == QAbstractSocket::ConnectedState)
            client->write(bytes);
    }
}

void LiveChannel::closeAll() {
    const QList<QPointer<QTcpSocket>> clients = m_clients;
    m_clients.clear();
    for (const QPointer<QTcpSocket>& client : clients) {
        if (client) {
            // Cutting this object's connections before abort() keeps the abort from re-entering
            // drop(); the single signal below reports zero, even when no stream was open.
            client->disconnect(this);
            client->abort();
        }
    }
    emit clientCountChanged(0);
}
