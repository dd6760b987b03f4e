#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The texts of the console's status area: the pool, the last write of each file that keeps
// the evening safe, and the free space of the event folder.
namespace console_status {

// Below this many free bytes in the event folder the console warns.
inline constexpr qint64 kLowSpaceBytes = 100LL * 1024 * 1024;

// "名单：1,234 人"
QString poolLine(qsizetype poolSize);

// The outcome of one write of a file.
struct WriteOutcome {
    QDateTime at;
    bool ok = true;
    QString error; // why it failed
};

// "抽奖结果.txt：20:31:05 写入成功", "…：20:31:05 写入失败（reason）", "…：尚未写入".
QString writeLine(const QString& what, const std::optional<WriteOutcome>& last);

struct SpaceLine {
    QString text;
    bool warning = false;
};
// "剩余空间：12.3 GB", or below 100 MB "剩余空间不足：85 MB，请立即清理磁盘！". Negative bytes
// (unknown) read "剩余空间：未知".
SpaceLine freeSpaceLine(qint64 bytesAvailable);

} // namespace console_status
