// How the service answers one HTTP request (RemoteServer::respond).
#include "remote/access_tokens.h"
#include "remote/remote_request.h"
#include "remote/ui/client_address.h"
#include "remote/ui/http_endpoint.h"
#include "remote/ui/live_channel.h"
#include "remote/ui/remote_routes.h"
#include "remote/ui/remote_server.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Status = QHttpServerResponder::StatusCode;
using Method = QHttpServerRequest::Method;

// One response before it is written. send() writes the security headers ahead of headers,
// Content-Type only when contentType is set, and Content-Length from body even when it is empty.
struct Answer {
    Status status = Status::Ok;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

Answer json(const QJsonObject& object, Status status = Status::Ok) {
    return {status,
            "application/json; charset=utf-8",
            QJsonDocument(object).toJson(QJsonDocument::Compact),
            {}};
}

// For error answers. There is no body and no Content-Type, and send() still writes Content-Length
// 0.
Answer bare(Status status, QList<QPair<QByteArray, QByteArray>> headers = {}) {
    return {status, {}, {}, std::move(headers)};
}

void send(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer) {
    QHttpServerResponder responder = HttpEndpoint::responder(request, socket);
    responder.writeStatusLine(answer.status);
    for (const auto& [name, value] : remote_routes::securityHeaders())
        responder.writeHeader(name, value);
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    if (!answer.contentType.isEmpty())
        responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body);
}

// Header names compare without regard to case, and the first match wins. A missing header gives an
// empty array.
QByteArray header(const QHttpServerRequest& request, const char* name) {
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The path is checked before the method, so a POST to an unknown path gets 404 while a POST to a
// known page gets 405 with Allow: GET.
Answer pageAnswer(const QHttpServerRequest& request, const QString& path) {
    const remote_routes::Page page = remote_routes::page(path);
    if (page.resource.isEmpty())
        return bare(Status::NotFound);
    if (request.method() != Method::Get)
        return bare(Status::MethodNotAllowed, {{"Allow", "GET"}});
    QFile file(page.resource);
    if (!file.open(QIODevice::ReadOnly))
        return bare(Status::NotFound);
    return {Status::Ok, page.contentType, file.readAll(), {}};
}

// A missing Content-Length counts as 0. A value that does not parse, such as "abc", sets ok false
// and counts as too large, as does a declared or actual body above kMaxBodyBytes.
bool bodyTooLarge(const QHttpServerRequest& request) {
    const QByteArray length = header(request, "content-length");
    bool ok = true;
    const qint64 declared = length.isEmpty() ? 0 : length.trimmed().toLongLong(&ok);
    return !ok || declared > remote_request::kMaxBodyBytes ||
           request.body().size() > remote_request::kMaxBodyBytes;
}

QJsonObject replyObject(const RemoteServer::Reply& reply) {
    QJsonObject object{{QStringLiteral("ok"), reply.ok}};
    if (!reply.message.isEmpty())
        object.insert(QStringLiteral("message"), reply.message);
    return object;
}

// A command's answer: {"ok": …} from the handler, or 400 for a level command without a name.
Answer commandAnswer(const QHttpServerRequest& request, const QString& command,
                     const QByteArray& address, const RemoteServer::CommandHandler& handler) {
    QString argument;
    if (command == QLatin1String("level")) {
        // Only level carries an argument, read from the body; the other commands pass an empty
        // argument to the handler.
        const std::optional<QString> name = remote_request::levelName(request.body());
        if (!name)
            return json({{QStringLiteral("ok"), false},
                         {QStringLiteral("message"), QStringLiteral("请求格式不正确")}},
                        Status::BadRequest);
        argument = *name;
    }
    return json(replyObject(handler(command, argument, address)));
}

} // namespace

// The checks run in a fixed order: blocked address, token, route, method, capability, then body
// size, before any state or handler is touched. Because the token is checked before the route, a
// client without a valid token learns nothing about which API paths exist.
void RemoteServer::respond(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    if (!path.startsWith(QLatin1String("/api/"))) {
        send(request, socket, pageAnswer(request, path));
        return;
    }
    const QByteArray address = client_address::of(request.remoteAddress());
    // A blocked address gets 429 before its token is even looked at.
    if (m_limiter.isBlocked(address, now())) {
        send(request, socket, bare(Status::TooManyRequests, {{"Retry-After", "60"}}));
        return;
    }
    const std::optional<QByteArray> token =
        remote_request::bearerToken(header(request, "authorization"));
    const AccessTokens::Capability capability =
        token ? m_tokens.capabilityOf(*token) : AccessTokens::Capability::None;
    if (capability == AccessTokens::Capability::None) {
        // Only a missing or unknown token counts toward the limiter; a wrong path, method or
        // capability later does not.
        m_limiter.noteFailure(address, now());
        send(request, socket, bare(Status::Unauthorized, {{"WWW-Authenticate", "Bearer"}}));
        return;
    }
    const remote_routes::Api api = remote_routes::api(path);
    if (!api.known) {
        send(request, socket, bare(Status::NotFound));
        return;
    }
    if (request.method() != (api.post ? Method::Post : Method::Get)) {
        send(request, socket,
             bare(Status::MethodNotAllowed, {{"Allow", api.post ? "POST" : "GET"}}));
        return;
    }
    // A view token reaches only the state and events paths, while a control token reaches every
    // known path.
    const bool allowed =
        capability == AccessTokens::Capability::Control ||
        (capability == AccessTokens::Capability::View && api.need == remote_routes::Need::State);
    if (!allowed) {
        send(request, socket, bare(Status::Forbidden));
        return;
    }
    if (bodyTooLarge(request)) {
        send(request, socket, bare(Status::PayloadTooLarge));
        return;
    }
    if (api.need == remote_routes::Need::State) {
        // The events path hands the socket to the live channel with the current state instead of
        // writing one sized answer.
        if (api.command == QLatin1String("events"))
            m_live->open(request, socket, m_state());
        else
            send(request, socket, {Status::Ok, "application/json; charset=utf-8", m_state(), {}});
        return;
    }
    send(request, socket, commandAnswer(request, api.command, address, m_commands));
}
