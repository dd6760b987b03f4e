/*
 * Turns the two crash-recovery files into bytes and back. The state file is a text header followed
 * by QDataStream fields in a fixed order, closed by an end mark. The pool file is the slot bytes
 * followed by one text line. Each decoder accepts only an exact, complete record and otherwise
 * returns nothing with a reason.
 */
#include "event/recovery_format.h"

#include <QBuffer>
#include <QDataStream>

namespace recovery_format {
namespace {

const QByteArray kStateHeader = "SORTILO-RECOVERY-STATE 1\r\n";
const QByteArray kPoolTrailer = "SORTILO-RECOVERY-POOL 1 ";
constexpr quint32 kEndMark = 0x454E4421; // "END!"

template <typename T> std::optional<T> fail(QString* reason, const QString& why) {
    if (reason)
        *reason = why;
    return std::nullopt;
}

} // namespace

QByteArray encodeState(const RecoveryState& state) {
    QByteArray out = kStateHeader;
    QDataStream stream(&out, QIODevice::WriteOnly | QIODevice::Append);
    // The stream version is pinned, so the byte layout does not change with the Qt version that
    // runs.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << state.poolId << qint64(state.changedAt.toMSecsSinceEpoch());
    // The eight counts are written without a length, and the decoder reads back exactly eight.
    for (const int count : state.drawnCounts)
        stream << qint32(count);
    // The slot count comes first so the decoder knows how many slots follow.
    stream << quint32(state.removedSlots.size());
    for (const std::uint32_t slot : state.removedSlots)
        stream << quint32(slot);
    // QDataStream writes the QByteArray with its own length prefix, so the end mark can follow
    // directly.
    stream << state.results << kEndMark;
    return out;
}

std::optional<RecoveryState> decodeState(const QByteArray& bytes, QString* reason) {
    if (!bytes.startsWith(kStateHeader))
        return fail<RecoveryState>(reason, QStringLiteral("不是恢复记录文件"));
    QByteArray body = bytes.mid(kStateHeader.size());
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_6_0);
    RecoveryState state;
    qint64 changedAt = 0;
    stream >> state.poolId >> changedAt;
    state.changedAt = QDateTime::fromMSecsSinceEpoch(changedAt);
    for (int& count : state.drawnCounts) {
        qint32 value = 0;
        stream >> value;
        count = value;
    }
    quint32 removed = 0;
    stream >> removed;
    // Each slot takes 4 bytes, so a count that needs more bytes than the body holds is rejected
    // before resize. With a 100-byte body, a count of 30 needs 120 bytes and is refused.
    if (stream.status() != QDataStream::Ok || qsizetype(removed) * 4 > body.size())
        return fail<RecoveryState>(reason, QStringLiteral("恢复记录不完整"));
    state.removedSlots.resize(removed);
    for (std::uint32_t& slot : state.removedSlots) {
        quint32 value = 0;
        stream >> value;
        slot = value;
    }
    quint32 end = 0;
    stream >> state.results >> end;
    // atEnd() rejects trailing bytes as well as truncation.
    if (stream.status() != QDataStream::Ok || end != kEndMark || !stream.atEnd())
        return fail<RecoveryState>(reason, QStringLiteral("恢复记录不完整"));
    return state;
}

QByteArray encodePool(quint64 poolId, std::uint32_t slotCount, QByteArray slotBytes) {
    const qsizetype size = slotBytes.size();
    // For id 0x1f, 3 slots and 12 slot bytes the line is "SORTILO-RECOVERY-POOL 1 1f 3 12\r\n".
    // The size is taken before the line is appended.
    slotBytes += kPoolTrailer + QByteArray::number(poolId, 16) + ' ' +
                 QByteArray::number(slotCount) + ' ' + QByteArray::number(size) + "\r\n";
    return slotBytes;
}

std::optional<RecoveryPool> decodePool(const QByteArray& bytes, QString* reason) {
    const auto damaged = [&] {
        return fail<RecoveryPool>(reason, QStringLiteral("恢复记录的名单文件不完整"));
    };
    // The closing line starts right after the slots, whose size it names.
    const qsizetype trailer = bytes.lastIndexOf(kPoolTrailer);
    if (trailer < 0 || !bytes.endsWith("\r\n"))
        return damaged();
    // These are the bytes between the trailer prefix and the final CR LF.
    const QList<QByteArray> fields =
        bytes.mid(trailer + kPoolTrailer.size(), bytes.size() - 2 - trailer - kPoolTrailer.size())
            .split(' ');
    if (fields.size() != 3)
        return damaged();
    bool idOk = false;
    bool countOk = false;
    bool sizeOk = false;
    RecoveryPool pool;
    pool.poolId = fields[0].toULongLong(&idOk, 16);
    pool.slotCount = fields[1].toUInt(&countOk);
    const qsizetype size = fields[2].toLongLong(&sizeOk);
    // The named size must equal the trailer's position, so the slots end exactly where the line
    // begins.
    if (!idOk || !countOk || !sizeOk || size != trailer)
        return damaged();
    pool.slotBytes = bytes.left(trailer);
    // Every slot ends in LF, so the LF count must equal the slot count. An entry with an extra LF
    // breaks this.
    if (pool.slotBytes.count('\n') != qsizetype(pool.slotCount))
        return damaged();
    return pool;
}

} // namespace recovery_format
