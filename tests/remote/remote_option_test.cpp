/*
 * Checks remote_option::take, which removes a --remote option from argv-style arguments and
 * reports what was asked for. Bare --remote asks for port 8750 with fall-back to a free port, and
 * --remote=N asks for exactly N from 0 to 65535. An empty, negative, non-numeric or too large
 * value gives an error and no request but is still removed. Other arguments, including the
 * look-alike --remotes, stay in order.
 */
#include "remote/remote_option.h"

#include <gtest/gtest.h>

namespace {

// One row gives the input, the expected remaining arguments, whether a request results, its port
// and fall-back flag, and whether an error text is expected.
struct OptionCase {
    QStringList arguments;
    QStringList rest;
    bool given;
    quint16 port;
    bool fallBack;
    bool error;
};

TEST(RemoteOption, TakesTheRemoteOptionFromTheCommandLine) {
    const QString event = QStringLiteral("/events/年会");
    const OptionCase cases[] = {
        {{"sortilo", event}, {"sortilo", event}, false, 0, false, false},
        {{"sortilo", event, "--remote"}, {"sortilo", event}, true, 8750, true, false},
        {{"sortilo", "--remote=0", event}, {"sortilo", event}, true, 0, false, false},
        {{"sortilo", event, "--remote=9000"}, {"sortilo", event}, true, 9000, false, false},
        {{"sortilo", event, "--remote=65535"}, {"sortilo", event}, true, 65535, false, false},
        {{"sortilo", event, "--remote=65536"}, {"sortilo", event}, false, 0, false, true},
        {{"sortilo", event, "--remote="}, {"sortilo", event}, false, 0, false, true},
        {{"sortilo", event, "--remote=-1"}, {"sortilo", event}, false, 0, false, true},
        {{"sortilo", event, "--remote=80x"}, {"sortilo", event}, false, 0, false, true},
        {{"sortilo", event, "--remotes"}, {"sortilo", event, "--remotes"}, false, 0, false, false},
    };
    for (const OptionCase& c : cases) {
        const remote_option::Parsed parsed = remote_option::take(c.arguments);
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.arguments, c.rest) << name;
        EXPECT_EQ(parsed.request.has_value(), c.given) << name;
        EXPECT_EQ(!parsed.error.isEmpty(), c.error) << name;
        // Port and fall-back are checked only when a request exists; rows without one leave those
        // fields unchecked.
        if (parsed.request) {
            EXPECT_EQ(parsed.request->port, c.port) << name;
            EXPECT_EQ(parsed.request->fallBackToFreePort, c.fallBack) << name;
        }
    }
}

} // namespace
