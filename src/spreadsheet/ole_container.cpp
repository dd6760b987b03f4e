#include "spreadsheet/ole_container.h"

#include <QFile>

namespace ole_container {
namespace {

constexpr qint64 kHeaderSize = 512;
constexpr qint64 kEntrySize = 128;
// A directory sits near the start or the end of the file; a few megabytes of entries are
// more than any workbook's.
constexpr qint64 kMostRead = qint64(64) << 20;

QByteArray utf16Name(const char* name) {
    QByteArray bytes;
    for (const char* c = name; *c; ++c)
        bytes += *c, bytes += '\0';
    return bytes;
}

// Directory entries start on 128-byte boundaries after the header, with the stream's name in
// UTF-16 and its length in bytes (terminating zero included) at offset 64.
bool holdsStream(const QByteArray& bytes, const QByteArray& name) {
    for (qint64 at = kHeaderSize; at + kEntrySize <= bytes.size(); at += kEntrySize) {
        const char* entry = bytes.constData() + at;
        const int length =
            static_cast<unsigned char>(entry[64]) | static_cast<unsigned char>(entry[65]) << 8;
        if (length == name.size() + 2 && QByteArray::fromRawData(entry, name.size()) == name)
            return true;
    }
    return false;
}

} // namespace

Kind kindOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::NotOle;
    static const QByteArray kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (file.read(8) != kSignature)
        return Kind::NotOle;
    file.seek(0);
    const QByteArray bytes = file.read(kMostRead);
    return holdsStream(bytes, utf16Name("EncryptedPackage")) &&
                   holdsStream(bytes, utf16Name("EncryptionInfo"))
               ? Kind::Encrypted
               : Kind::Other;
}

} // namespace ole_container
