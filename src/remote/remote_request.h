#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The parts of a request the service reads itself (the HTTP framing is Qt's): the bearer
// token of the Authorization header and the JSON bodies of the commands.
namespace remote_request {

// Request bodies above this size are refused (413) and never parsed.
inline constexpr qsizetype kMaxBodyBytes = 4096;
// A level name longer than this names no level (the settings panel holds far shorter ones).
inline constexpr qsizetype kMaxLevelNameChars = 64;

// The token of "Authorization: Bearer <token>" (the scheme in any case, blanks around the
// token allowed); nothing for any other form.
std::optional<QByteArray> bearerToken(const QByteArray& authorization);

// The level named by a body {"level": "<name>"} (UTF-8 JSON, an object whose "level" is a
// non-empty string of at most kMaxLevelNameChars characters; other members are ignored);
// nothing for any other body.
std::optional<QString> levelName(const QByteArray& body);

} // namespace remote_request
