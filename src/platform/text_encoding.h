#pragma once

#include <QByteArray>
#include <QString>

// Whether text is UTF-8 or the code page (GBK), for every file an operator may have saved with
// another editor: the participant list, an imported .csv or .txt list, peizhi.a.
// Being valid UTF-8 is not enough: GBK text of many common names is valid UTF-8 by chance
// (郑伟 is D6 A3 CE B0, two two-byte sequences), and then decodes to Latin, Greek, Cyrillic,
// Hebrew or Arabic letters. Real UTF-8 Chinese decodes to CJK ideographs and punctuation.
// A text counts as UTF-8 when it starts with the UTF-8 byte-order mark and the rest is valid
// UTF-8, or when the whole text is valid UTF-8 and most of its non-ASCII characters are
// Chinese, or when it is valid UTF-8 whose words are plausible in another script: a list of
// foreign names (utf8_plausibility). A mark followed by anything but UTF-8 (a GBK list pasted after
// one) is no evidence: converting would replace the names' characters, so such a text is taken byte
// for byte like any code-page text.
namespace text_encoding {

enum class Encoding { CodePage, Utf8 };

// True when the bytes are valid UTF-8 and more of their non-ASCII characters are Chinese
// (ideographs, CJK and full-width punctuation, the middle dot of transcribed names) than
// anything else. General punctuation (“” — …) counts for neither side. Pure ASCII is no
// evidence: false. One pass, stopping at the first invalid byte.
bool isChineseUtf8(const QByteArray& bytes);

// Overlong forms, surrogates and code points above U+10FFFF are invalid.
bool isValidUtf8(const char* data, qsizetype size);

Encoding detect(const QByteArray& bytes);

// The text as code-page bytes: UTF-8 (without its byte-order mark) converted, anything else
// returned unchanged, byte for byte.
QByteArray toCodePage(QByteArray bytes, Encoding* detected = nullptr);

// How the operator is told which encoding was assumed: "GBK" or "UTF-8".
QString displayName(Encoding encoding);

} // namespace text_encoding
