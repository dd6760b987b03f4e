/*
 * Drives the running network service through real HTTP and raw TCP, and checks what it answers:
 * the headers on every reply, the status for each method, path and token, the lockout after
 * repeated failures, fresh tokens after a restart, port fallback and the cap on connections. Each
 * test starts the full program through ServiceTest::start() and then talks to the service with
 * request(), which waits on the event loop. Several tests also check that refused requests left
 * the draw cycle idle.
 */
#include "remote/remote_request.h"
#include "remote/ui/service_fixture.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

TEST_F(ServiceTest, EveryAnswerCarriesTheSecurityHeadersAndNoCookieOrCors) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Pages, a static file and the API, both refused (no token) and accepted (view token), so the
    // headers are checked on failures and successes alike.
    const Reply replies[] = {get(QStringLiteral("/remote")), get(QStringLiteral("/live")),
                             get(QStringLiteral("/static/remote.js")),
                             get(QStringLiteral("/api/state")),
                             get(QStringLiteral("/api/state"), viewToken())};
    for (const Reply& reply : replies) {
        EXPECT_EQ(reply.header("Content-Security-Policy"), "default-src 'self'");
        EXPECT_EQ(reply.header("X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(reply.header("Referrer-Policy"), "no-referrer");
        // Names are lowered before each check, so a header is caught whatever its case.
        for (const auto& [name, value] : reply.headers) {
            EXPECT_NE(name.toLower(), "set-cookie");
            EXPECT_FALSE(name.toLower().startsWith("access-control-")) << name.constData();
        }
    }
    // Only the first reply's status and body are checked here; the statuses of the others are the
    // next test's subject.
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_TRUE(replies[0].header("Content-Type").startsWith("text/html"));
    EXPECT_TRUE(replies[0].body.contains("id=\"toggle\""));
}

// One row of the table below; the token is named by kind, because the real tokens exist only once
// start() has run.
struct StatusCase {
    const char* name;
    QByteArray method;
    QString path;
    enum class Token { None, Wrong, Control, View, Standby } token;
    QByteArray body;
    int status;
};

TEST_F(ServiceTest, EachRequestGetsItsStatus) {
    ASSERT_NO_FATAL_FAILURE(start());
    using T = StatusCase::Token;
    // One byte over the limit, so this row reaches the 413 answer instead of being parsed.
    const QByteArray big(remote_request::kMaxBodyBytes + 1, ' ');
    // Three rows fail authentication, far below the twenty that lock the address out. The last row
    // is the only accepted command, and the checks after the loop expect its level to be selected.
    const StatusCase cases[] = {
        {"page", "GET", "/remote", T::None, {}, 200},
        {"live page", "GET", "/live", T::None, {}, 200},
        {"no page", "GET", "/secret", T::None, {}, 404},
        {"page by POST", "POST", "/remote", T::None, "{}", 405},
        {"state without token", "GET", "/api/state", T::None, {}, 401},
        {"state with wrong token", "GET", "/api/state", T::Wrong, {}, 401},
        {"state with standby token", "GET", "/api/state", T::Standby, {}, 403},
        {"state with view token", "GET", "/api/state", T::View, {}, 200},
        {"state with control token", "GET", "/api/state", T::Control, {}, 200},
        {"state by POST", "POST", "/api/state", T::Control, "{}", 405},
        {"command with view token", "POST", "/api/toggle", T::View, "{}", 403},
        {"command with standby token", "POST", "/api/blackout", T::Standby, "{}", 403},
        {"command without token", "POST", "/api/toggle", T::None, "{}", 401},
        {"command by GET", "GET", "/api/toggle", T::Control, {}, 405},
        {"unknown command", "POST", "/api/shutdown", T::Control, "{}", 404},
        {"level without a name", "POST", "/api/level", T::Control, "{\"name\":\"x\"}", 400},
        {"level not JSON", "POST", "/api/level", T::Control, "level=x", 400},
        {"body too large", "POST", "/api/level", T::Control, big, 413},
        {"level", "POST", "/api/level", T::Control, "{\"level\":\"一等奖\"}", 200},
    };
    for (const StatusCase& c : cases) {
        QByteArray token;
        // None leaves token empty, so request() sends no Authorization header at all.
        if (c.token == T::Wrong)
            token = QByteArray(32, 'A');
        else if (c.token == T::Control)
            token = controlToken();
        else if (c.token == T::View)
            token = viewToken();
        else if (c.token == T::Standby)
            token = standbyToken();
        const Reply reply = request(c.method, c.path, token, c.body);
        EXPECT_EQ(reply.status, c.status) << c.name;
        // Each 401 must name the Bearer scheme and carry an empty body.
        if (c.status == 401) {
            EXPECT_EQ(reply.header("WWW-Authenticate"), "Bearer") << c.name;
            EXPECT_TRUE(reply.body.isEmpty()) << c.name; // no hint
        }
    }
    // Refused requests changed nothing; the one accepted command chose its level.
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    EXPECT_EQ(program().window().levelSelector()->currentText(), QStringLiteral("一等奖"));
}

TEST_F(ServiceTest, TwentyFailuresInAMinuteLockTheAddressOutEvenWithTheRightToken) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Nineteen failures stay under the limit, so the control token still works; the success does
    // not reset the count, and the twentieth failure locks the address. After that even the
    // control token gets 429 with Retry-After 60.
    for (int i = 0; i < 19; ++i)
        ASSERT_EQ(get(QStringLiteral("/api/state"), "wrong-" + QByteArray::number(i)).status, 401);
    EXPECT_EQ(get(QStringLiteral("/api/state"), controlToken()).status, 200);
    EXPECT_EQ(get(QStringLiteral("/api/state")).status, 401); // the twentieth
    const Reply locked = get(QStringLiteral("/api/state"), controlToken());
    EXPECT_EQ(locked.status, 429);
    EXPECT_EQ(locked.header("Retry-After"), "60");
    // A locked command is refused before it runs, so the cycle stays idle.
    EXPECT_EQ(post(QStringLiteral("/api/toggle"), controlToken()).status, 429);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    // The pages themselves are no secret and stay reachable.
    EXPECT_EQ(get(QStringLiteral("/remote")).status, 200);
}

TEST_F(ServiceTest, SwitchingOffClosesThePortAndSwitchingOnGivesNewTokens) {
    ASSERT_NO_FATAL_FAILURE(start());
    const QByteArray oldControl = controlToken();
    const quint16 oldPort = port();
    // switchOff must release the port: a fresh socket to the old port fails to connect within a
    // second.
    remote().switchOff();
    EXPECT_FALSE(remote().isOn());
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, oldPort);
    EXPECT_FALSE(probe.waitForConnected(1000));
    // Switching on again makes new tokens; the old control token is refused as unknown (401), not
    // accepted.
    ASSERT_TRUE(remote().switchOn(remote_option::Request{0, false}));
    EXPECT_NE(controlToken(), oldControl);
    EXPECT_EQ(get(QStringLiteral("/api/state"), oldControl).status, 401);
    EXPECT_EQ(get(QStringLiteral("/api/state"), controlToken()).status, 200);
}

TEST_F(ServiceTest, ATakenDefaultPortFallsBackToAFreeOne) {
    ASSERT_NO_FATAL_FAILURE(start());
    const quint16 taken = port();
    remote().switchOff();
    // The squatter holds the port on every address, so the service cannot bind it. Without
    // fallback switchOn fails; with fallback it binds another nonzero port.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, taken));
    EXPECT_FALSE(remote().switchOn(remote_option::Request{taken, false}));
    ASSERT_TRUE(remote().switchOn(remote_option::Request{taken, true}));
    EXPECT_NE(port(), taken);
    EXPECT_NE(port(), 0);
}

TEST_F(ServiceTest, AtMost64ConnectionsAtATime) {
    ASSERT_NO_FATAL_FAILURE(start());
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // Sixty-four connected clients fill the cap; the sixty-fifth is accepted by the system and
    // then closed by the service.
    for (int i = 0; i < 64; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* socket = sockets.back().get();
        socket->connectToHost(QHostAddress::LocalHost, port());
        // The event loop runs meanwhile, so the service takes each connection in.
        ASSERT_TRUE(QTest::qWaitFor(
            [socket] { return socket->state() == QAbstractSocket::ConnectedState; }, 2000));
    }
    QTest::qWait(100); // the service takes them in
    QTcpSocket extra;
    QSignalSpy closed(&extra, &QTcpSocket::disconnected);
    extra.connectToHost(QHostAddress::LocalHost, port());
    // The system accepts the connection, then the service closes it.
    EXPECT_TRUE(closed.wait(2000));
    // Destroying the sockets closes them; the wait lets the service see the disconnects before a
    // normal request is expected to succeed again.
    sockets.clear();
    QTest::qWait(100);
    EXPECT_EQ(get(QStringLiteral("/api/state"), viewToken()).status, 200);
}

} // namespace
