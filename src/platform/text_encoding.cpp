#include "platform/text_encoding.h"

#include "platform/text_codec.h"
#include "platform/utf8_plausibility.h"

#include <QStringDecoder>
#include <cstring>

namespace text_encoding {
namespace {

// Characters Chinese text is written with: ideographs (with radicals, extensions and
// compatibility forms), CJK and full-width punctuation, and the few signs names and numbers
// use (the middle dot of transcribed names, ×, Roman numerals, circled numbers).
bool isChinese(char32_t c) {
    return c == 0xB7 || c == 0xD7 || (c >= 0x2150 && c <= 0x218F) || (c >= 0x2460 && c <= 0x24FF) ||
           (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// General punctuation (“” — …) and the byte-order mark are written in every script.
bool isNeutral(char32_t c) {
    return c == 0xFEFF || (c >= 0x2000 && c <= 0x206F);
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the multi-byte sequence at p (2..4), or 0 when it is not valid UTF-8 (overlong
// forms, surrogates and code points above U+10FFFF are rejected).
int sequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    const qsizetype left = end - p;
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        if (c == 0xE0 && p[1] < 0xA0)
            return 0; // overlong
        if (c == 0xED && p[1] > 0x9F)
            return 0; // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        if (c == 0xF0 && p[1] < 0x90)
            return 0; // overlong
        if (c == 0xF4 && p[1] > 0x8F)
            return 0; // above U+10FFFF
        return 4;
    }
    return 0;
}

char32_t decodeSequence(const unsigned char* p, int length) {
    switch (length) {
    case 2:
        return char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
    case 3:
        return char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    default:
        return char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
               char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
    }
}

struct Utf8Survey {
    bool valid = true;
    qsizetype chinese = 0; // characters Chinese text is written with
    qsizetype other = 0;   // letters of other scripts and other signs beyond ASCII
};

// Validates and counts the non-ASCII characters. Stops at the first invalid byte, so a GBK
// list is usually rejected within its first Chinese characters.
Utf8Survey surveyUtf8(const char* data, qsizetype size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    Utf8Survey survey;
    while (p < end) {
        // Skip ASCII eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull)
                break;
            p += 8;
        }
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = sequenceLength(p, end);
        if (length == 0) {
            survey.valid = false;
            return survey;
        }
        const char32_t c = decodeSequence(p, length);
        if (isChinese(c))
            ++survey.chinese;
        else if (!isNeutral(c))
            ++survey.other;
        p += length;
    }
    return survey;
}
} // namespace

bool isValidUtf8(const char* data, qsizetype size) {
    return surveyUtf8(data, size).valid;
}

bool isChineseUtf8(const QByteArray& bytes) {
    const Utf8Survey survey = surveyUtf8(bytes.constData(), bytes.size());
    return survey.valid && survey.chinese > survey.other;
}

namespace {

const char kBom[] = "\xEF\xBB\xBF";

bool hasBom(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray::fromRawData(kBom, 3));
}
} // namespace

Encoding detect(const QByteArray& bytes) {
    if (hasBom(bytes)) {
        // Text after a mark that is not UTF-8 would turn into replacement characters.
        return isValidUtf8(bytes.constData() + 3, bytes.size() - 3) ? Encoding::Utf8
                                                                    : Encoding::CodePage;
    }
    return isChineseUtf8(bytes) || utf8_plausibility::isPlausibleOtherScript(bytes)
               ? Encoding::Utf8
               : Encoding::CodePage;
}

QByteArray toCodePage(QByteArray bytes, Encoding* detected) {
    const Encoding encoding = detect(bytes);
    if (detected)
        *detected = encoding;
    if (encoding == Encoding::CodePage)
        return bytes;
    if (hasBom(bytes))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    bytes.clear(); // free the UTF-8 copy before the code-page one is built
    return codec::fromUnicode(text);
}

QString displayName(Encoding encoding) {
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GBK");
}

} // namespace text_encoding
