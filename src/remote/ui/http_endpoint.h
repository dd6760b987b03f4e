#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerResponder>
#include <functional>

// Qt HTTP Server with one handler for every request: the service decides the status of each
// path itself (so an unknown path and a wrong method are answered as it chooses).
class HttpEndpoint : public QAbstractHttpServer {
    Q_OBJECT
  public:
    using Handler = std::function<void(const QHttpServerRequest&, QTcpSocket*)>;
    explicit HttpEndpoint(Handler handler, QObject* parent = nullptr)
        : QAbstractHttpServer(parent), m_handler(std::move(handler)) {}

    static QHttpServerResponder responder(const QHttpServerRequest& request, QTcpSocket* socket) {
        return makeResponder(request, socket);
    }

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        m_handler(request, socket);
        return true;
    }
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        m_handler(request, socket);
    }

  private:
    Handler m_handler;
};
