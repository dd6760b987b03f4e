#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>

class AccessTokens;
class FailureLimiter;
class QTimer;
class QWebSocket;

// The live updates: WebSocket clients of /api/live. A browser cannot put a token in the
// header of a WebSocket, so a client's first message is its token; until it has sent a control
// or view token it gets nothing, and after kAuthTimeoutMs without one it is closed. A wrong
// token counts as a failure of its address, as on the API. Then every state goes to every
// client, and a ping every kPingMs keeps dead connections from staying counted.
class LiveChannel : public QObject {
    Q_OBJECT
  public:
    static constexpr int kAuthTimeoutMs = 5000;
    static constexpr int kPingMs = 15'000;
    static constexpr quint16 kCloseUnauthorized = 4401;
    static constexpr quint16 kCloseTooManyFailures = 4429;

    using Now = std::function<qint64()>;
    using State = std::function<QByteArray()>;
    LiveChannel(AccessTokens& tokens, FailureLimiter& limiter, Now now, State state,
                QObject* parent = nullptr);
    ~LiveChannel() override;

    // Takes a new WebSocket connection (the channel owns it from now on).
    void adopt(QWebSocket* socket);
    // Sends the state to every client that has shown its token.
    void publish(const QByteArray& state);
    void closeAll();
    int clientCount() const { return int(m_clients.size()); }

  signals:
    void clientCountChanged(int count);

  private:
    void onMessage(QWebSocket* socket, const QString& message);
    void drop(QWebSocket* socket);
    void pingAll();

    AccessTokens& m_tokens;
    FailureLimiter& m_limiter;
    Now m_now;
    State m_state;
    QList<QWebSocket*> m_waiting; // connected, no token yet
    QList<QWebSocket*> m_clients; // showed a control or view token
    QTimer* m_ping = nullptr;
};
