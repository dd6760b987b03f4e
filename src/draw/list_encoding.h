#pragma once

#include <QByteArray>
#include <QString>

// Participant lists come in the code page (GBK) or, when saved by a modern editor, in UTF-8.
// GBK text of everyday names is often valid UTF-8 by chance (郑伟 is D6 A3 CE B0, two two-byte
// sequences that read as Armenian and Greek letters), so validity alone proves nothing. A list
// counts as UTF-8 when it starts with the UTF-8 byte-order mark and the rest is valid UTF-8, or
// when the whole file is valid UTF-8 and most of its non-ASCII characters are Chinese: CJK
// ideographs, CJK and full-width punctuation. GBK bytes read as UTF-8 give Latin, Greek,
// Cyrillic and other letters instead, but in no words: a list of foreign names in UTF-8
// (accented letters inside Latin words, Uyghur or Russian words) is UTF-8 as well
// (utf8plausibility). A mark followed by anything but UTF-8 (a GBK list pasted
// after one) is no evidence: converting would replace the names' characters, so such a list is
// taken byte for byte like any code-page list.
namespace listenc {

enum class Encoding { CodePage, Utf8 };

bool isValidUtf8(const char* data, qsizetype size);
Encoding detect(const QByteArray& bytes);

// The list as code-page bytes: UTF-8 (without its byte-order mark) converted, anything else
// returned unchanged, byte for byte.
QByteArray toCodePage(QByteArray bytes, Encoding* detected = nullptr);

// How the operator is told which encoding was assumed: "GBK" or "UTF-8".
QString displayName(Encoding encoding);

} // namespace listenc
