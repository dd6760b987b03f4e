#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Text inside the engine is code-page bytes (GB18030, byte-identical to GBK for every GBK
// character), so byte positions and lengths behave as the draw rules expect. Conversion to
// Unicode happens only where a widget or dialog shows or edits text.
namespace codec {

// Code-page bytes to Unicode. Undecodable bytes become U+FFFD.
QString toUnicode(const QByteArray& bytes);

// Many texts at once: the same as toUnicode on each, with one decoder for all (making a
// decoder costs more than decoding a short text).
QStringList toUnicodeEach(const QList<QByteArray>& texts);

// Unicode to code-page bytes. GB18030 can represent every Unicode character.
QByteArray fromUnicode(const QString& text);

// A UTF-8 source literal (this project's sources are UTF-8) as code-page bytes.
QByteArray cp(const char* utf8Literal);

// True when the bytes decode as GB18030 without error.
bool isValidCodePage(const QByteArray& bytes);

// At most maxBytes bytes from the start, cut back so that no character is left in part (a
// double-byte character, or a four-byte GB18030 sequence).
QByteArray leftWholeCharacters(const QByteArray& bytes, qsizetype maxBytes);

} // namespace codec
