/*
 * Rewrites IPv4-mapped IPv6 addresses as dotted quads, leaving any other address as Qt prints it.
 */
#include "remote/ui/client_address.h"

#include <QHostAddress>

namespace client_address {

QByteArray of(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString().toLatin1();
    return address.toString().toLatin1();
}

} // namespace client_address
