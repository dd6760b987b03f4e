/*
 * Brings up the whole program on a generated event, switches its network service on and gives
 * tests a loopback HTTP client whose answers come back as status, body and headers. start() must
 * run first: it writes the event files, creates the program through the fixture, starts its
 * lifecycle, shows the window and switches the service on. port() and the token accessors read
 * state that exists only after that. Each token is the part after '#' in one of the service's own
 * links, and request() sends it as a Bearer header to the port the service reports.
 */
#pragma once

#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "presentation/ui/celebration_controller.h"
#include "remote/ui/remote_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The whole program on an event of 30 entries and four levels, started and shown, with the
// network service switched on (any free port), and a client on the loopback.
class ServiceTest : public ::testing::Test {
  protected:
    // One finished HTTP exchange, read out of the QNetworkReply so the reply can be released
    // before the test looks at it.
    struct Reply {
        int status = 0;
        QByteArray body;
        QList<QNetworkReply::RawHeaderPair> headers;
        // Header names compare case-insensitively, as HTTP treats them; the first match wins, and
        // a missing header gives an empty array.
        QByteArray header(const char* name) const {
            for (const auto& [key, value] : headers) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            }
            return {};
        }
        // A body that is not a JSON object yields an empty object rather than an error, so a test
        // that reads a refused reply just sees missing keys.
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    // 特等奖 1 × 1, 一等奖 2 × 1, 二等奖 3 × 2, 三等奖 4 × 2.
    void writeEvent() {
        // Thirty numbered entries against levels that ask for 1 + 2 + 3 + 4 = 10 winners in all.
        f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 30));
        ConfigFile config(f.folder.path(event_files::configuration()));
        const char* levels[][3] = {
            {"特等奖", "1", "1"}, {"一等奖", "2", "1"}, {"二等奖", "3", "2"}, {"三等奖", "4", "2"}};
        for (size_t i = 0; i < 4; ++i) {
            config.write(keys::kLevelName[i], codec::cp(levels[i][0]));
            config.write(keys::kLevelQuota[i], codec::cp(levels[i][1]));
            config.write(keys::kLevelPerDraw[i], codec::cp(levels[i][2]));
        }
        config.write(keys::kScrollSpeed, "5");
        config.write(keys::kAutoStop, "0");
    }

    // Order matters: the event files must exist before create(), and the lifecycle must have
    // started before the window is shown and the service switched on. Each step is an ASSERT, so
    // callers wrap start() in ASSERT_NO_FATAL_FAILURE to stop the test when one fails.
    void start() {
        writeEvent();
        f.create();
        ASSERT_TRUE(program().lifecycle().start());
        program().celebration().setDurationMs(50);
        ASSERT_TRUE(showAndActivate(program().window()));
        // Port 0 takes any free port; the second field, false here, decides whether a taken port
        // may fall back to another, as the port test shows.
        ASSERT_TRUE(remote().switchOn(remote_option::Request{0, false}));
    }

    DrawProgram& program() { return f.program(); }
    RemoteController& remote() { return program().remote(); }
    DrawCycle& cycle() { return program().drawCycle(); }
    FakeDialogs& dialogs() { return f.fakes.dialogs; }
    quint16 port() { return remote().server().port(); }

    // Takes everything after the first '#'; a URL without one gives indexOf -1, so mid(0) returns
    // the whole URL.
    static QByteArray tokenOf(const QString& url) {
        return url.mid(url.indexOf(QLatin1Char('#')) + 1).toLatin1();
    }
    QByteArray controlToken() { return tokenOf(remote().links().remote); }
    QByteArray viewToken() { return tokenOf(remote().links().live); }
    QByteArray standbyToken() { return tokenOf(remote().links().standby); }

    QUrl url(const QString& path) {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
    }

    // Waits at most five seconds for each reply while the event loop runs in QSignalSpy::wait,
    // which also lets the service answer. An empty token sends no Authorization header, which is
    // how tests model a client without credentials. A reply that times out is still read, and its
    // missing status attribute turns into 0.
    Reply request(const QByteArray& method, const QString& path, const QByteArray& token = {},
                  const QByteArray& body = {}) {
        QNetworkRequest request(url(path));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        if (method == "POST")
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = m_net.sendCustomRequest(request, method, body);
        // The spy connects before the isFinished check, so a reply that finishes between the two
        // is not missed.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(5000);
        Reply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        // Freed on a later event-loop turn; result already holds what the test reads.
        reply->deleteLater();
        return result;
    }
    Reply get(const QString& path, const QByteArray& token = {}) {
        return request("GET", path, token);
    }
    Reply post(const QString& path, const QByteArray& token, const QByteArray& body = "{}") {
        return request("POST", path, token, body);
    }
    // Uses the control token; a refused request gives an empty object.
    QJsonObject state() { return get(QStringLiteral("/api/state"), controlToken()).json(); }

    // Declared before m_net, so the client is destroyed first and the program after it.
    ProgramFixture f;
    QNetworkAccessManager m_net;
};
