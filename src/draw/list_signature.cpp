/*
 * Refuses a would-be participant list whose opening bytes match an entry of a fixed signature
 * table or hold a NUL byte, returning a Chinese reason for the operator. It returns nothing
 * otherwise.
 */
#include "draw/list_signature.h"

#include <array>

namespace list_signature {
namespace {

struct Signature {
    const char* bytes;
    qsizetype size;
    const char* kind;
};

// Each entry pairs a byte prefix and its explicit length with a description for the message.
// Entries are tried in order, and the first prefix match gives the reason.
constexpr std::array kSignatures{
    Signature{"PK\x03\x04", 4, "Excel 工作簿(.xlsx)或其它压缩文件"},
    Signature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8, "旧版 Excel(.xls)或 Word 文件"},
    Signature{"%PDF", 4, "PDF 文件"},
    Signature{"\x89PNG", 4, "PNG 图片"},
    Signature{"\xFF\xD8\xFF", 3, "JPEG 图片"},
    Signature{"GIF8", 4, "GIF 图片"},
    Signature{"Rar!", 4, "RAR 压缩文件"},
    Signature{"7z\xBC\xAF", 4, "7z 压缩文件"},
    Signature{"\x1F\x8B", 2, "gzip 压缩文件"},
    Signature{"\xFF\xFE", 2, "UTF-16 文本"},
    Signature{"\xFE\xFF", 2, "UTF-16 文本"},
};

} // namespace

std::optional<QString> binaryReason(const QByteArray& start) {
    for (const Signature& signature : kSignatures)
        if (start.startsWith(QByteArray(signature.bytes, signature.size)))
            return QStringLiteral("这是%1，不是文本名单").arg(QString::fromUtf8(signature.kind));
    // Only the first kFirstBlock bytes are searched, so a NUL further into a longer start is
    // ignored. An empty start matches nothing and yields no reason.
    if (start.left(kFirstBlock).contains('\0'))
        return QStringLiteral("文件中含有零字节，不是文本名单");
    return std::nullopt;
}

} // namespace list_signature
