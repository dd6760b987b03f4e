#pragma once

#include <QByteArray>

// Whether text without a byte-order mark is UTF-8 Chinese rather than code-page (GBK) text.
// Being valid UTF-8 is not enough: GBK text of many common names is valid UTF-8 by chance
// (郑伟 is D6 A3 CE B0, two two-byte sequences), and then decodes to Latin, Greek, Cyrillic,
// Hebrew or Arabic letters. Real UTF-8 Chinese decodes to CJK ideographs and punctuation.
namespace utf8evidence {

// True when the bytes are valid UTF-8 and more of their non-ASCII characters are CJK
// (ideographs, CJK and full-width punctuation) than anything else. General punctuation
// (“” — …) counts for neither side. Pure ASCII is no evidence: false.
bool isChineseUtf8(const QByteArray& bytes);

} // namespace utf8evidence
