#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class QHttpServerRequest;
class QTcpSocket;
class QTimer;

// The live updates: GET /api/events answered as a stream of Server-Sent Events that stays
// open. The request is authorised as every other (the pages read it with fetch(), which sends
// the token as a bearer header); then each state goes to every stream as one event, and a
// comment every kKeepAliveMs keeps idle streams open and finds the dead ones.
class LiveChannel : public QObject {
    Q_OBJECT
  public:
    static constexpr int kKeepAliveMs = 15'000;

    explicit LiveChannel(QObject* parent = nullptr);
    ~LiveChannel() override;

    // Answers the request with the stream's headers and the current state, and keeps the
    // connection for the events to come.
    void open(const QHttpServerRequest& request, QTcpSocket* socket, const QByteArray& state);
    // Sends the state to every open stream.
    void publish(const QByteArray& state);
    void closeAll();
    int clientCount() const { return int(m_clients.size()); }

  signals:
    void clientCountChanged(int count);

  private:
    void drop(QTcpSocket* socket);
    void sendToAll(const QByteArray& bytes);

    QList<QPointer<QTcpSocket>> m_clients;
    QTimer* m_keepAlive = nullptr;
};
