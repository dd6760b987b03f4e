/*
 * Owns the listening side of the remote service. listen() builds a TCP server, an HTTP endpoint
 * that routes each request to respond(), and a live channel for streamed clients; close() takes
 * them down again. The endpoint owns the TCP server and the channel through Qt parenting, so
 * resetting m_http deletes all three, while the raw pointers m_tcp and m_live are nulled first.
 * Other methods check these pointers, so before listen() or after close() they do nothing or
 * report zero.
 */
#include "remote/ui/remote_server.h"

#include "remote/ui/guarded_tcp_server.h"
#include "remote/ui/http_endpoint.h"
#include "remote/ui/live_channel.h"

RemoteServer::RemoteServer(AccessTokens& tokens, StateSource state, CommandHandler commands,
                           QObject* parent)
    : QObject(parent), m_tokens(tokens), m_state(std::move(state)),
      m_commands(std::move(commands)) {
    m_clock.start();
}

RemoteServer::~RemoteServer() {
    close();
}

quint16 RemoteServer::listen(quint16 port, bool fallBackToFreePort) {
    // A second listen() first drops the previous endpoint, so the server never holds two.
    close();
    auto tcp = std::make_unique<GuardedTcpServer>();
    // Every interface, IPv4 and IPv6, the loopback included.
    bool listening = tcp->listen(QHostAddress::Any, port);
    // Port 0 already asks for any free port, so the retry runs only after a fixed port failed.
    if (!listening && fallBackToFreePort && port != 0)
        listening = tcp->listen(QHostAddress::Any, 0);
    if (!listening)
        return 0;
    m_http =
        std::make_unique<HttpEndpoint>([this](const QHttpServerRequest& request,
                                              QTcpSocket* socket) { respond(request, socket); });
    // release() keeps the unique_ptr from deleting the server once the endpoint owns it through
    // parenting.
    m_tcp = tcp.release();
    m_tcp->setParent(m_http.get());
    m_http->bind(m_tcp);
    m_live = new LiveChannel(m_http.get());
    connect(m_live, &LiveChannel::clientCountChanged, this, &RemoteServer::liveClientCountChanged);
    return m_tcp->serverPort();
}

void RemoteServer::close() {
    if (!m_http)
        return;
    m_live->closeAll();
    m_tcp->close();
    m_tcp->closeAll();
    // The socket and the live channel die with the endpoint, and the channel still reports on
    // its way out: nothing may reach them, or this server, through the old pointers.
    disconnect(m_live, nullptr, this, nullptr);
    m_tcp = nullptr;
    m_live = nullptr;
    m_http.reset();
    // Failure counts go with the endpoint, so an address blocked before close() can try again
    // after the next listen().
    m_limiter.clear();
    emit liveClientCountChanged(0);
}

bool RemoteServer::isListening() const {
    return m_tcp && m_tcp->isListening();
}

quint16 RemoteServer::port() const {
    return m_tcp ? m_tcp->serverPort() : 0;
}

void RemoteServer::publish(const QByteArray& state) {
    if (m_live)
        m_live->publish(state);
}

void RemoteServer::disconnectAll() {
    if (!m_http)
        return;
    m_live->closeAll();
    m_tcp->closeAll();
}

int RemoteServer::liveClientCount() const {
    return m_live ? m_live->clientCount() : 0;
}
