#pragma once

#include <QByteArray>

class QHostAddress;

// A client's address as the service counts and lists it: an IPv4 client reaching the
// dual-stack socket as ::ffff:a.b.c.d counts as a.b.c.d.
namespace client_address {
QByteArray of(const QHostAddress& address);
} // namespace client_address
