#pragma once

#include "remote/failure_limiter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class AccessTokens;
class GuardedTcpServer;
class HttpEndpoint;
class LiveChannel;
class QHttpServerRequest;
class QTcpSocket;

// The network service's endpoint on Qt HTTP Server. It serves the pages from the program's
// resources, GET /api/state and the live updates GET /api/events (Server-Sent Events) to a
// control or view token, the commands (POST) to a control token only; it decides who may
// do what, and answers every request with the same security headers and no cookies or CORS.
// What a command does is the owner's: the handler runs it as the show's own keys do.
class RemoteServer : public QObject {
    Q_OBJECT
  public:
    struct Reply {
        bool ok = false;
        QString message;
    };
    // command is "toggle", "level", "next" or "blackout"; argument the level's name.
    using CommandHandler = std::function<Reply(const QString& command, const QString& argument,
                                               const QByteArray& clientAddress)>;
    using StateSource = std::function<QByteArray()>;

    RemoteServer(AccessTokens& tokens, StateSource state, CommandHandler commands,
                 QObject* parent = nullptr);
    ~RemoteServer() override;

    // Listens on every interface. Returns the port, or 0 when it could not listen (with
    // fallBackToFreePort, a taken port is replaced by any free one).
    quint16 listen(quint16 port, bool fallBackToFreePort);
    void close();
    bool isListening() const;
    quint16 port() const;

    // Sends the state to every live client.
    void publish(const QByteArray& state);
    // Closes every connection and live client.
    void disconnectAll();
    int liveClientCount() const;

  signals:
    void liveClientCountChanged(int count);

  private:
    friend class HttpEndpoint;
    void respond(const QHttpServerRequest& request, QTcpSocket* socket);
    qint64 now() const { return m_clock.elapsed(); }

    AccessTokens& m_tokens;
    StateSource m_state;
    CommandHandler m_commands;
    FailureLimiter m_limiter;
    QElapsedTimer m_clock;
    std::unique_ptr<HttpEndpoint> m_http;
    GuardedTcpServer* m_tcp = nullptr;
    LiveChannel* m_live = nullptr;
};
