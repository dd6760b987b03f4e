#include "draw/list_encoding.h"

#include "platform/text_codec.h"

#include <QStringDecoder>
#include <cstring>

namespace listenc {

namespace {
const char kBom[] = "\xEF\xBB\xBF";

bool hasBom(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray::fromRawData(kBom, 3));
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

// Validates and tells whether any multi-byte sequence was seen. Stops at the first invalid
// byte, so a GBK list is rejected within its first Chinese characters.
bool scanUtf8(const char* data, qsizetype size, bool* sawMultiByte) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    bool multi = false;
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
        if (length == 0)
            return false;
        multi = true;
        p += length;
    }
    if (sawMultiByte)
        *sawMultiByte = multi;
    return true;
}
} // namespace

bool isValidUtf8(const char* data, qsizetype size) {
    return scanUtf8(data, size, nullptr);
}

Encoding detect(const QByteArray& bytes) {
    if (hasBom(bytes))
        return Encoding::Utf8;
    bool multi = false;
    if (scanUtf8(bytes.constData(), bytes.size(), &multi) && multi)
        return Encoding::Utf8;
    return Encoding::CodePage;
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

} // namespace listenc
