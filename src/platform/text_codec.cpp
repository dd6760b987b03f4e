#include "platform/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codec {

QString toUnicode(const QByteArray& bytes) {
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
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
    return !decoder.hasError();
}

} // namespace codec
