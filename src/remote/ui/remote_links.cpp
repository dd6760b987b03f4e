/*
 * Builds the addresses the service gives out. The host is the first usable IPv4 address found on
 * the machine's interfaces, and each page's URL carries that page's token after '#'.
 */
#include "remote/ui/remote_links.h"

#include "remote/access_tokens.h"

#include <QNetworkInterface>

namespace remote_links {

QHostAddress lanAddress() {
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Interfaces that are down, not running or loopback are skipped. The first qualifying
        // address in Qt's listing order wins, so on a machine with several networks the choice
        // follows that order.
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // IPv6, loopback and link-local addresses are never chosen.
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
                !address.isLinkLocal())
                return address;
        }
    }
    // The loopback fallback is reachable only from the laptop itself.
    return QHostAddress(QHostAddress::LocalHost);
}

Links make(const QHostAddress& host, quint16 port, const AccessTokens& tokens) {
    const QString base = QStringLiteral("http://%1:%2").arg(host.toString()).arg(port);
    const auto link = [&](const char* page, AccessTokens::Capability capability) {
        return base + QLatin1String(page) + QLatin1Char('#') +
               QString::fromLatin1(tokens.token(capability));
    };
    return {link("/remote", AccessTokens::Capability::Control),
            link("/live", AccessTokens::Capability::View),
            link("/standby", AccessTokens::Capability::Standby)};
}

} // namespace remote_links
