#pragma once

#include <QByteArray>

// Participant lists come in the code page (GBK) or, when saved by a modern editor, in UTF-8.
// A list counts as UTF-8 when it starts with the UTF-8 byte-order mark, or when the whole file
// is valid UTF-8 and holds at least one multi-byte sequence: real GBK text almost never forms
// valid UTF-8 over a whole file, and a pure-ASCII file reads the same either way.
namespace listenc {

enum class Encoding { CodePage, Utf8 };

bool isValidUtf8(const char* data, qsizetype size);
Encoding detect(const QByteArray& bytes);

// The list as code-page bytes: UTF-8 (without its byte-order mark) converted, anything else
// returned unchanged, byte for byte.
QByteArray toCodePage(QByteArray bytes, Encoding* detected = nullptr);

} // namespace listenc
