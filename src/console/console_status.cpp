/*
 * Builds the console's status texts from plain values: the pool size, the last outcome of a file
 * write, and the free bytes, which freeSpaceLine also flags when they are low.
 */
#include "console/console_status.h"

#include <QLocale>

namespace console_status {

QString poolLine(qsizetype poolSize) {
    // The English locale groups thousands with commas, so 1234 prints as "1,234".
    return QStringLiteral("名单：%1 人")
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(poolSize)));
}

QString writeLine(const QString& what, const std::optional<WriteOutcome>& last) {
    if (!last)
        return QStringLiteral("%1：尚未写入").arg(what);
    const QString time = last->at.toString(QStringLiteral("HH:mm:ss"));
    if (last->ok)
        return QStringLiteral("%1：%2 写入成功").arg(what, time);
    return QStringLiteral("%1：%2 写入失败（%3）").arg(what, time, last->error);
}

SpaceLine freeSpaceLine(qint64 bytesAvailable) {
    if (bytesAvailable < 0)
        return {QStringLiteral("剩余空间：未知"), false};
    // One MB is 1024 × 1024 bytes. For example, 52428800 bytes give 50 MB and the warning, because
    // that is below kLowSpaceBytes.
    const double megabytes = double(bytesAvailable) / (1024.0 * 1024.0);
    if (bytesAvailable < kLowSpaceBytes)
        return {QStringLiteral("剩余空间不足：%1 MB，请立即清理磁盘！")
                    .arg(QString::number(qint64(megabytes))),
                true};
    // From 100 MB up to just under 1024 MB, whole megabytes are shown, truncated. Above that,
    // gigabytes are shown with one decimal: 13207024435 bytes read 12.3 GB.
    if (megabytes < 1024.0)
        return {QStringLiteral("剩余空间：%1 MB").arg(QString::number(qint64(megabytes))), false};
    return {QStringLiteral("剩余空间：%1 GB").arg(QString::number(megabytes / 1024.0, 'f', 1)),
            false};
}

} // namespace console_status
