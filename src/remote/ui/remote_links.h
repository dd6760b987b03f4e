#pragma once

#include <QHostAddress>
#include <QString>

class AccessTokens;

// The addresses the service gives out: one URL per page, with its token in the fragment (a
// fragment never reaches a server's log or a Referer header).
namespace remote_links {

struct Links {
    QString remote;  // /remote#<control token>
    QString live;    // /live#<view token>
    QString standby; // /standby#<standby token>
};

// The address phones on the venue's network reach the laptop at: the first IPv4 address of a
// network interface that is up (not the loopback); the loopback when there is none.
QHostAddress lanAddress();
Links make(const QHostAddress& host, quint16 port, const AccessTokens& tokens);

} // namespace remote_links
