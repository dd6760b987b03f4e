#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What the service answers for a path: the pages and their files from the program's
// resources, and the API's paths with the method and capability each needs.
namespace remote_routes {

struct Page {
    QString resource;
    QByteArray contentType;
};
// The page or file at a path; an empty resource for none.
Page page(const QString& path);

enum class Need { State, Command };
struct Api {
    bool known = false;
    bool post = false; // the method: POST for commands, GET for the state
    Need need = Need::State;
    QString command; // "toggle", "level", "next", "blackout"; "events" for the live stream
};
Api api(const QString& path);

// The headers every answer carries.
QList<QPair<QByteArray, QByteArray>> securityHeaders();

} // namespace remote_routes
