/*
 * Converts between Unicode and GB18030 bytes with a new Qt converter on each call. The exception
 * is toUnicodeEach, which shares one stateless decoder across the list. leftWholeCharacters reads
 * lead and second bytes directly instead of decoding.
 */
#include "platform/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codec {

QString toUnicode(const QByteArray& bytes) {
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QStringList toUnicodeEach(const QList<QByteArray>& texts) {
    // Stateless: a text cut inside a character does not carry over into the next one.
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    QStringList result;
    result.reserve(texts.size());
    for (const QByteArray& text : texts)
        result << decoder.decode(text);
    return result;
}

QByteArray fromUnicode(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QByteArray cp(const char* utf8Literal) {
    return fromUnicode(QString::fromUtf8(utf8Literal));
}

bool isValidCodePage(const QByteArray& bytes) {
    QStringDecoder decoder("GB18030");
    QString ignored = decoder.decode(bytes);
    Q_UNUSED(ignored);
    // The decoded text is thrown away; the answer depends only on the error flag the decoder sets
    // while decoding.
    return !decoder.hasError();
}

QByteArray leftWholeCharacters(const QByteArray& bytes, qsizetype maxBytes) {
    if (bytes.size() <= maxBytes)
        return bytes;
    const auto byteAt = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype end = 0; // end of the last whole character that fits
    while (end < maxBytes) {
        qsizetype length = 1;
        // A lead byte 0x81..0xFE followed by 0x30..0x39 starts a four-byte sequence, and any other
        // second byte a two-byte one. A lead on the last byte counts as one byte. Example:
        // maxBytes 3 over a two-byte character and then a four-byte one stops at 2.
        if (byteAt(end) >= 0x81 && byteAt(end) <= 0xFE && end + 1 < bytes.size()) {
            const unsigned char second = byteAt(end + 1);
            length = (second >= 0x30 && second <= 0x39) ? 4 : 2;
        }
        if (end + length > maxBytes)
            break;
        end += length;
    }
    return bytes.left(end);
}

} // namespace codec
