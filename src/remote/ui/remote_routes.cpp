/*
 * Maps request paths to what the service serves. page() looks a path up in a fixed table of
 * resource files and their content types, and api() recognizes the state path, the event-stream
 * path and four command paths. securityHeaders() lists the headers added to every answer. The
 * request handler calls page() for paths outside /api/ and api() for the rest, so a path in
 * neither table gives an empty Page or an Api whose known is false.
 */
#include "remote/ui/remote_routes.h"

#include <QHash>

namespace remote_routes {

Page page(const QString& path) {
    static const QByteArray html = "text/html; charset=utf-8";
    static const QByteArray script = "text/javascript; charset=utf-8";
    // Built once, on the first call. Keys are exact paths, so "/remote/" or "/REMOTE" match
    // nothing.
    static const QHash<QString, Page> pages{
        {QStringLiteral("/remote"), {QStringLiteral(":/remote/pages/remote.html"), html}},
        {QStringLiteral("/live"), {QStringLiteral(":/remote/pages/live.html"), html}},
        {QStringLiteral("/standby"), {QStringLiteral(":/remote/pages/standby.html"), html}},
        {QStringLiteral("/static/common.js"), {QStringLiteral(":/remote/pages/common.js"), script}},
        {QStringLiteral("/static/remote.js"), {QStringLiteral(":/remote/pages/remote.js"), script}},
        {QStringLiteral("/static/live.js"), {QStringLiteral(":/remote/pages/live.js"), script}},
        {QStringLiteral("/static/style.css"),
         {QStringLiteral(":/remote/pages/style.css"), "text/css; charset=utf-8"}},
    };
    // QHash::value returns a default Page for an unknown path, and its empty resource is what
    // callers treat as not found.
    return pages.value(path);
}

Api api(const QString& path) {
    if (path == QLatin1String("/api/state"))
        return {true, false, Need::State, {}};
    if (path == QLatin1String("/api/events"))
        return {true, false, Need::State, QStringLiteral("events")};
    static const QStringList commands{QStringLiteral("toggle"), QStringLiteral("level"),
                                      QStringLiteral("next"), QStringLiteral("blackout")};
    const QString prefix = QStringLiteral("/api/");
    // Only the four names exactly match after "/api/". Paths such as "/api/toggle/x" or plain
    // "/api/" fall through to the empty Api.
    if (path.startsWith(prefix) && commands.contains(path.mid(prefix.size())))
        return {true, true, Need::Command, path.mid(prefix.size())};
    return {};
}

QList<QPair<QByteArray, QByteArray>> securityHeaders() {
    return {{"Content-Security-Policy", "default-src 'self'"},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
            {"Cache-Control", "no-store"}};
}

} // namespace remote_routes
