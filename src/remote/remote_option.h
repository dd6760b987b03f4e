#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// `--remote[=PORT]` on the command line: switch the network service on at start. Without PORT
// the service tries kDefaultPort and takes any free port when that one is taken; PORT 0 takes
// any free port.
namespace remote_option {

inline constexpr quint16 kDefaultPort = 8750;

struct Request {
    quint16 port = kDefaultPort;
    bool fallBackToFreePort = true; // only without an explicit PORT
};

struct Parsed {
    QStringList arguments;          // the arguments without the option
    std::optional<Request> request; // the option was given
    QString error;                  // a bad PORT (the message for standard error)
};

Parsed take(const QStringList& arguments);

} // namespace remote_option
