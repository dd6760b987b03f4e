/*
 * Two parsers with no shared state: one pulls the bearer token out of a header value, the other
 * the level name out of a JSON body.
 */
#include "remote/remote_request.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace remote_request {
namespace {

bool isTokenChar(char c) {
    // RFC 6750's b64token characters.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '+' || c == '/' || c == '=';
}

} // namespace

std::optional<QByteArray> bearerToken(const QByteArray& authorization) {
    const QByteArray value = authorization.trimmed();
    const qsizetype space = value.indexOf(' ');
    // Splits at the first space only: "bearer  abc " gives "abc" after trimming, while "Basic abc"
    // gives nothing.
    if (space < 0 || value.left(space).compare("bearer", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QByteArray token = value.mid(space + 1).trimmed();
    if (token.isEmpty() || token.size() > 256)
        return std::nullopt;
    for (const char c : token) {
        if (!isTokenChar(c))
            return std::nullopt;
    }
    return token;
}

std::optional<QString> levelName(const QByteArray& body) {
    // The size is checked before parsing, so an oversized body is never handed to the JSON parser.
    if (body.isEmpty() || body.size() > kMaxBodyBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue level = document.object().value(QLatin1String("level"));
    if (!level.isString())
        return std::nullopt;
    const QString name = level.toString();
    // The length counts UTF-16 code units of the decoded string, not bytes of the body.
    if (name.isEmpty() || name.size() > kMaxLevelNameChars)
        return std::nullopt;
    return name;
}

} // namespace remote_request
