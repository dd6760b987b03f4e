/*
 * Decides whether a participant list is UTF-8 or in the code page and turns UTF-8 lists into
 * code-page bytes. A byte-order mark decides it when the text after it is valid UTF-8. Without a
 * mark, the evidence checks for Chinese UTF-8 or another plausible script decide, and anything
 * else is taken as code page.
 */
#include "draw/list_encoding.h"

#include "platform/text_codec.h"
#include "platform/utf8_evidence.h"
#include "platform/utf8_plausibility.h"

#include <QStringDecoder>

namespace listenc {

namespace {
const char kBom[] = "\xEF\xBB\xBF";

bool hasBom(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray::fromRawData(kBom, 3));
}
} // namespace

bool isValidUtf8(const char* data, qsizetype size) {
    return utf8evidence::isValidUtf8(data, size);
}

Encoding detect(const QByteArray& bytes) {
    // A mark followed by invalid UTF-8 makes the list count as code page.
    if (hasBom(bytes)) {
        // Text after a mark that is not UTF-8 would turn into replacement characters.
        return utf8evidence::isValidUtf8(bytes.constData() + 3, bytes.size() - 3)
                   ? Encoding::Utf8
                   : Encoding::CodePage;
    }
    return utf8evidence::isChineseUtf8(bytes) || utf8plausibility::isPlausibleOtherScript(bytes)
               ? Encoding::Utf8
               : Encoding::CodePage;
}

QByteArray toCodePage(QByteArray bytes, Encoding* detected) {
    const Encoding encoding = detect(bytes);
    if (detected)
        *detected = encoding;
    // Code-page input comes back untouched, including a leading mark whose following text failed
    // the UTF-8 check.
    if (encoding == Encoding::CodePage)
        return bytes;
    if (hasBom(bytes))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Clearing the bytes before the code-page copy is built means both large buffers are not held
    // at once.
    bytes.clear(); // free the UTF-8 copy before the code-page one is built
    return codec::fromUnicode(text);
}

QString displayName(Encoding encoding) {
    // Every non-UTF-8 list is labelled GBK for the operator.
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GBK");
}

} // namespace listenc
