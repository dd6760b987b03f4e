#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A participant list is text. A workbook, a picture or any other binary file copied or
// renamed to 抽奖号码库.txt would otherwise become a pool of byte garbage that can win prizes.
namespace list_signature {

// How much of the file's start is looked at.
inline constexpr qsizetype kFirstBlock = 64 * 1024;

// Why a file starting with these bytes is no text list (a known binary signature, or a NUL
// byte in its first block); nothing when it may be one. A UTF-16 text is no list either: the
// list is read in the code page or UTF-8.
std::optional<QString> binaryReason(const QByteArray& start);

} // namespace list_signature
