#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The two files of the crash-recovery record. The pool file holds the pool as it was filled
// (every slot's entry followed by CR LF), then one line naming its random identity, the number
// of slots and their byte size; it is written once per run.
// The state file is rewritten after every draw and forfeit and holds what changed since: the
// removed slots, the drawn counts and the results, with the time of that draw. The state file
// names the pool file's identity, so the two always belong together.
struct RecoveryState {
    quint64 poolId = 0;
    QDateTime changedAt;
    std::array<int, 8> drawnCounts{};
    std::vector<std::uint32_t> removedSlots; // increasing
    QByteArray results;
};

struct RecoveryPool {
    quint64 poolId = 0;
    std::uint32_t slotCount = 0;
    QByteArray slotBytes; // each slot's entry followed by CR LF
};

namespace recovery_format {

QByteArray encodeState(const RecoveryState& state);
// Nothing (with the reason) when the bytes are not one complete state record.
std::optional<RecoveryState> decodeState(const QByteArray& bytes, QString* reason);

// Appends the closing line to the slot bytes (reserve kPoolTrailerBytes beyond them).
inline constexpr qsizetype kPoolTrailerBytes = 96;
QByteArray encodePool(quint64 poolId, std::uint32_t slotCount, QByteArray slotBytes);
std::optional<RecoveryPool> decodePool(const QByteArray& bytes, QString* reason);

} // namespace recovery_format
