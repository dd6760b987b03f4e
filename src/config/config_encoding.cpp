/*
 * Converts the configuration file's raw bytes into a code-page image and back. decodeFile picks
 * the file's encoding and keeps the UTF-8 form only when encodeFile reproduces the original bytes
 * exactly. encodeFile is also what ConfigFile uses to write the file back in the encoding it was
 * read in.
 */
#include "config/config_encoding.h"

#include "platform/text_codec.h"
#include "platform/text_encoding.h"

#include <QString>
#include <QStringDecoder>

namespace ini {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

FileEncoding detect(const QByteArray& bytes) {
    // The whole file, byte-order mark included, must decode without error; a mark followed by
    // invalid UTF-8 is read as code-page bytes.
    if (bytes.startsWith(kUtf8Bom)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString ignored = decoder.decode(bytes);
        return decoder.hasError() ? FileEncoding::CodePage : FileEncoding::Utf8WithBom;
    }
    return text_encoding::isChineseUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::CodePage;
}

} // namespace

FileImage decodeFile(const QByteArray& bytes) {
    const FileEncoding encoding = detect(bytes);
    if (encoding == FileEncoding::CodePage)
        return {bytes, encoding};
    // The byte-order mark is left out of the text and added back only by encodeFile.
    const qsizetype bom = encoding == FileEncoding::Utf8WithBom ? kUtf8Bom.size() : 0;
    FileImage image{codec::fromUnicode(QString::fromUtf8(bytes.mid(bom))), encoding};
    // A rewrite must give back every untouched byte; should the conversion not round-trip,
    // the file is left to the byte-exact code-page reading.
    if (encodeFile(image.text, encoding) != bytes)
        return {bytes, FileEncoding::CodePage};
    return image;
}

QByteArray encodeFile(const QByteArray& text, FileEncoding encoding) {
    switch (encoding) {
    case FileEncoding::CodePage:
        return text;
    case FileEncoding::Utf8:
        return codec::toUnicode(text).toUtf8();
    case FileEncoding::Utf8WithBom:
        return kUtf8Bom + codec::toUnicode(text).toUtf8();
    }
    // Reached only for a value outside the enum; the text is returned unchanged.
    return text;
}

} // namespace ini
