/*
 * Tests two parsers of HTTP input. bearerToken reads an Authorization value: the scheme in any
 * case, one or more spaces, then a token, with trailing spaces trimmed. It rejects other schemes,
 * a missing token, inner spaces or quotes, and a 257-character token. levelName reads a JSON body
 * and yields a non-empty string under the exact key "level" of a top-level object, 64 characters
 * at most.
 */
#include "remote/remote_request.h"

#include <gtest/gtest.h>

namespace {

struct BearerCase {
    QByteArray header;
    std::optional<QByteArray> token;
};

TEST(RemoteRequest, BearerTokenOfTheAuthorizationHeader) {
    const BearerCase cases[] = {
        {"Bearer abc-_123", "abc-_123"},
        {"bearer abc", "abc"},
        {"BEARER   abc  ", "abc"},
        {"Basic YWxhZGRpbjpvcGVu", std::nullopt},
        {"Bearer", std::nullopt},
        {"Bearer ", std::nullopt},
        {"", std::nullopt},
        {"Bearer a b", std::nullopt},
        {"Bearer a\"b", std::nullopt},
        {"Bearerabc", std::nullopt},
        {"Bearer " + QByteArray(257, 'a'), std::nullopt},
    };
    // Rejected headers must give std::nullopt, so absence is compared as well as the value.
    for (const BearerCase& c : cases)
        EXPECT_EQ(remote_request::bearerToken(c.header), c.token) << c.header.constData();
}

struct LevelCase {
    QByteArray body;
    std::optional<QString> level;
};

TEST(RemoteRequest, LevelNameOfACommandBody) {
    const LevelCase cases[] = {
        {R"({"level":"一等奖"})", QStringLiteral("一等奖")},
        {R"({"level":"二等奖","other":1})", QStringLiteral("二等奖")},
        {R"(  {"level" : "\u7279\u7b49\u5956"} )", QStringLiteral("特等奖")},
        {R"({"level":""})", std::nullopt},
        {R"({"level":3})", std::nullopt},
        {R"({"level":null})", std::nullopt},
        {R"(["level","一等奖"])", std::nullopt},
        {R"("一等奖")", std::nullopt},
        {R"({"Level":"一等奖"})", std::nullopt},
        {R"({"level":"一等奖")", std::nullopt},
        {"", std::nullopt},
        {"{\"level\":\"" + QByteArray(65, 'x') + "\"}", std::nullopt},
        {"{\"level\":\"" + QByteArray(64, 'x') + "\"}", QString(64, QLatin1Char('x'))},
        {"{\"level\":\"" + QByteArray(5000, 'x') + "\"}", std::nullopt},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(remote_request::levelName(c.body), c.level) << c.body.left(80).constData();
}

} // namespace
