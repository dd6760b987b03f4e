#pragma once

#include <QByteArray>

// peizhi.a is code-page (GBK) text, but an operator may have saved it as UTF-8 with a Linux
// editor. Such a file is read through a code-page image of it, so key names match and values
// reach the engine as code-page bytes, and it is written back whole in UTF-8 (with its
// byte-order mark when it had one): one file never mixes two encodings.
namespace ini {

enum class FileEncoding { CodePage, Utf8, Utf8WithBom };

struct FileImage {
    QByteArray text; // the whole file in the code page
    FileEncoding encoding = FileEncoding::CodePage;
};

// UTF-8 when the file starts with a byte-order mark and the rest is valid UTF-8, or when it
// is valid UTF-8 whose non-ASCII text is mostly CJK (see text_encoding). Anything else is
// taken byte for byte as code-page text.
FileImage decodeFile(const QByteArray& bytes);

// The file's bytes for a code-page text in the given encoding.
QByteArray encodeFile(const QByteArray& text, FileEncoding encoding);

} // namespace ini
