/*
 * Checks the server-sent event stream at /api/events. A view or control token gets JSON state
 * snapshots, one per "data: " block, pushed as the show changes. A bad token gets 401 and a
 * standby token 403, with nothing streamed. LiveClient opens the stream with QNetworkAccessManager
 * and splits blocks on blank lines as bytes arrive. The last test gathers every snapshot and
 * /api/state reply across a whole draw and checks that any entry they name has won.
 */
#include "platform/ui/image_button.h"
#include "remote/ui/service_fixture.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// A page's live connection: GET /api/events with its token, read as the events arrive.
class LiveClient {
  public:
    // The token travels as a Bearer Authorization header, as for the other API calls.
    LiveClient(QNetworkAccessManager& net, quint16 port, const QByteArray& token) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/events").arg(port)));
        request.setRawHeader("Authorization", "Bearer " + token);
        reply = net.get(request);
        // Bytes can arrive split anywhere, so they are buffered. Only complete blocks ending in
        // "\n\n" are taken, and the remainder waits for the next readyRead.
        QObject::connect(reply, &QNetworkReply::readyRead, [this] {
            buffer += reply->readAll();
            qsizetype end;
            while ((end = buffer.indexOf("\n\n")) >= 0) {
                const QByteArray block = buffer.left(end);
                buffer.remove(0, end + 2);
                // Blocks without a "data: " prefix are dropped; mid(6) skips that prefix.
                if (block.startsWith("data: "))
                    messages << QString::fromUtf8(block.mid(6));
            }
        });
    }
    // Aborting ends the stream, and deleteLater frees the reply once the event loop reaches it.
    ~LiveClient() {
        reply->abort();
        reply->deleteLater();
    }
    // Spins the event loop until count messages have arrived, and returns false if the timeout
    // passes first.
    bool waitForMessages(qsizetype count, int timeoutMs = 3000) {
        return QTest::qWaitFor([&] { return messages.size() >= count; }, timeoutMs);
    }
    // Callers must have waited for at least one message, since last() on an empty list is
    // undefined.
    QJsonObject last() const { return QJsonDocument::fromJson(messages.last().toUtf8()).object(); }
    int status() const {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    QNetworkReply* reply = nullptr;
    QByteArray buffer;
    QStringList messages;
};

TEST_F(ServiceTest, LivePagesMirrorTheShowWithinAFewMilliseconds) {
    ASSERT_NO_FATAL_FAILURE(start());
    LiveClient live(m_net, port(), viewToken());
    // The first message arrives on connecting, before any change, and carries the current state.
    ASSERT_TRUE(live.waitForMessages(1));
    EXPECT_EQ(remote().server().liveClientCount(), 1);
    EXPECT_FALSE(live.last().value(QStringLiteral("rolling")).toBool());

    post(QStringLiteral("/api/level"), controlToken(), R"({"level":"一等奖"})");
    ASSERT_TRUE(live.waitForMessages(2));
    EXPECT_EQ(live.last().value(QStringLiteral("level")).toString(), QStringLiteral("一等奖"));

    const qsizetype before = live.messages.size();
    QElapsedTimer clock;
    clock.start();
    program().window().startButton()->click(); // the operator's own start
    // The operator's own start button must push a message within 200 ms.
    ASSERT_TRUE(live.waitForMessages(before + 1, 200));
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_TRUE(live.last().value(QStringLiteral("rolling")).toBool());
}

TEST_F(ServiceTest, TheLiveStreamAsksForATokenLikeTheRestOfTheApi) {
    ASSERT_NO_FATAL_FAILURE(start());
    using Pair = std::pair<QByteArray, int>;
    // "nonsense" is no token at all and gets 401; the standby token is real but lacks the right to
    // the stream and gets 403.
    for (const auto& [token, status] : {Pair{"nonsense", 401}, Pair{standbyToken(), 403}}) {
        LiveClient intruder(m_net, port(), token);
        QSignalSpy finished(intruder.reply, &QNetworkReply::finished);
        ASSERT_TRUE(finished.wait(3000));
        EXPECT_EQ(intruder.status(), status);
        EXPECT_TRUE(intruder.messages.isEmpty());
    }
    // Refused connections are never counted as live clients.
    EXPECT_EQ(remote().server().liveClientCount(), 0);
    LiveClient control(m_net, port(), controlToken());
    ASSERT_TRUE(control.waitForMessages(1));
    EXPECT_EQ(remote().server().liveClientCount(), 1);
    EXPECT_EQ(control.reply->rawHeader("Content-Type"), "text/event-stream; charset=utf-8");
    EXPECT_EQ(control.reply->rawHeader("Content-Security-Policy"), "default-src 'self'");
}

// Over a whole draw, with the list's entries rolling on the show, a view token hears of no
// entry that has not won, and never of the designated winner who is still to come.
TEST_F(ServiceTest, TheViewTokenNeverHearsOfAnEntryThatHasNotWon) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A designated entry that must not appear in anything seen during this draw.
    program().prizeSettings().setDesignated(1, 0, codec::cp("贵宾VIP"));
    LiveClient live(m_net, port(), viewToken());
    ASSERT_TRUE(live.waitForMessages(1));
    QStringList seen = live.messages;
    const auto collect = [&] {
        seen << QString::fromUtf8(get(QStringLiteral("/api/state"), viewToken()).body);
    };
    post(QStringLiteral("/api/level"), controlToken(), R"({"level":"三等奖"})");
    post(QStringLiteral("/api/toggle"), controlToken());
    for (int i = 0; i < 5; ++i) {
        // Polls /api/state while the show is rolling, to catch whatever is sent mid-roll.
        QTest::qWait(15); // the show rolls the list's entries meanwhile
        collect();
    }
    post(QStringLiteral("/api/toggle"), controlToken());
    QTest::qWait(100);
    collect();
    seen << live.messages;

    const QString results = codec::toUnicode(program().engine().results().buffer());
    const QRegularExpression entry(QStringLiteral("员工\\d+"));
    int mentioned = 0;
    for (const QString& text : seen) {
        EXPECT_FALSE(text.contains(QStringLiteral("贵宾")));
        for (const auto& match : entry.globalMatch(text)) {
            ++mentioned;
            // Requiring the separator after the match means the entry must appear as a winner
            // line, not just anywhere in the file.
            EXPECT_TRUE(results.contains(match.captured() + QStringLiteral("  ------  ")))
                << match.captured().toStdString();
        }
    }
    // At least two mentions shows the check was not vacuous.
    EXPECT_GE(mentioned, 2); // the two winners did appear
}

} // namespace
