#pragma once

#include <QByteArray>
#include <QList>

// The line structure of an INI text as the profile functions see it. Every line keeps its own
// bytes and line ending, so a rewrite changes only the lines it touches.
namespace ini {

struct Line {
    QByteArray content; // without the line ending
    QByteArray ending;  // "\r\n", "\n" or empty for a last line without one
};

QList<Line> splitLines(const QByteArray& text);
QByteArray joinLines(const QList<Line>& lines);

// ASCII case-insensitive comparison that never folds the second byte of a double-byte character.
bool namesEqual(const QByteArray& a, const QByteArray& b);

// "[name]" (leading blanks allowed) gives the trimmed name; anything else, "[name" without
// its "]" included, gives nothing.
bool sectionName(const QByteArray& content, QByteArray* name);
// "key = value" gives the trimmed key and value; a line without "=" is no key.
bool keyValue(const QByteArray& content, QByteArray* key, QByteArray* value);
// A value in matching quotes ("abc" or 'abc') reads without them; anything else as it is.
QByteArray unquoted(const QByteArray& value);

// Position of a key within the first section of that name.
struct Location {
    qsizetype sectionLine = -1;     // the "[section]" line, -1 when the section is missing
    qsizetype keyLine = -1;         // the "key=" line, -1 when the key is missing
    qsizetype lastContentLine = -1; // last non-blank line of the section (or its header)
};
Location locate(const QList<Line>& lines, const QByteArray& section, const QByteArray& key);

} // namespace ini
