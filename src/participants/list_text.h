#pragma once

#include <QByteArray>

// A participant list as an event keeps it in 抽奖号码库.txt.
namespace list_text {

// listBytes in the code page or UTF-8, any line ends; the result is code page, CR LF after
// every line, empty lines dropped.
QByteArray forEvent(const QByteArray& listBytes);

} // namespace list_text
