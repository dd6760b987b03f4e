/*
 * Scans the arguments once, passing through all but --remote and --remote=PORT; a later valid
 * occurrence replaces the request of an earlier one.
 */
#include "remote/remote_option.h"

#include <algorithm>

namespace remote_option {

Parsed take(const QStringList& arguments) {
    Parsed parsed;
    const QString name = QStringLiteral("--remote");
    for (const QString& argument : arguments) {
        if (argument == name) {
            parsed.request = Request{};
            continue;
        }
        if (!argument.startsWith(name + QLatin1Char('='))) {
            parsed.arguments << argument;
            continue;
        }
        const QString port = argument.mid(name.size() + 1);
        bool ok = false;
        const uint number = port.toUInt(&ok);
        // Requires one to five digit characters and nothing else, whatever toUInt itself would
        // tolerate; "--remote=" with no digits is refused here.
        const bool digitsOnly =
            !port.isEmpty() && port.size() <= 5 &&
            std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); });
        if (!ok || !digitsOnly || number > 65535) {
            parsed.error = QStringLiteral("sortilo: '%1' is no port number (0 to 65535)").arg(port);
            continue;
        }
        // An explicit port, 0 included, never falls back to another port.
        parsed.request = Request{quint16(number), false};
    }
    return parsed;
}

} // namespace remote_option
