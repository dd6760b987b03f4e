/*
 * Decodes the bytes as UTF-8 and gives up on any decoder error. It then counts the non-ASCII code
 * points, leaving out general punctuation and the byte-order mark, and splits them into CJK ranges
 * and everything else. The bytes count as Chinese only when CJK strictly wins.
 */
#include "platform/utf8_evidence.h"

#include <QString>
#include <QStringDecoder>

namespace utf8evidence {
namespace {

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF)       // radicals
           || (c >= 0x3000 && c <= 0x303F)    // CJK symbols and punctuation
           || (c >= 0x3400 && c <= 0x4DBF)    // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // unified ideographs
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF); // extensions B and later
}

bool isGeneralPunctuation(char32_t c) {
    return c >= 0x2000 && c <= 0x206F;
}

} // namespace

bool isChineseUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    qsizetype cjk = 0;
    qsizetype other = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined into one code point, so an ideograph from extension B or
        // later counts once as CJK rather than as two non-CJK halves.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c < 0x80 || c == 0xFEFF || isGeneralPunctuation(c))
            continue;
        if (isCjk(c))
            ++cjk;
        else
            ++other;
    }
    // A tie gives false, and so does text with no counted character at all, such as pure ASCII.
    return cjk > other;
}

} // namespace utf8evidence
