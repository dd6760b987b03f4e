#pragma once

#include <QByteArray>

// Whether text without a byte-order mark is UTF-8 Chinese rather than code-page (GBK) text.
// Being valid UTF-8 is not enough: GBK text of many common names is valid UTF-8 by chance
// (郑伟 is D6 A3 CE B0, two two-byte sequences), and then decodes to Latin, Greek, Cyrillic,
// Hebrew or Arabic letters. Real UTF-8 Chinese decodes to CJK ideographs and punctuation.
namespace utf8evidence {

// True when the bytes are valid UTF-8 and more of their non-ASCII characters are Chinese
// (ideographs, CJK and full-width punctuation, the middle dot of transcribed names) than
// anything else. General punctuation (“” — …) counts for neither side. Pure ASCII is no
// evidence: false. One pass, stopping at the first invalid byte.
bool isChineseUtf8(const QByteArray& bytes);

// Overlong forms, surrogates and code points above U+10FFFF are invalid.
bool isValidUtf8(const char* data, qsizetype size);

} // namespace utf8evidence
