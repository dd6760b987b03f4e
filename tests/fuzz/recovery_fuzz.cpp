// The crash-recovery record is read after a crash, when its files may be cut short or damaged.
// Any bytes decode without fault as a state or a pool file or are refused; a record built from
// the input decodes to exactly what was encoded; the same record cut short is always refused,
// and with a flipped bit it is refused or decodes without fault.
#include "event/recovery_format.h"
#include "fuzz_support.h"

namespace {

quint64 number64(fuzz::Input& input) {
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | input.byte();
    return value;
}

RecoveryState stateFrom(fuzz::Input& input) {
    RecoveryState state;
    state.poolId = number64(input);
    state.changedAt = QDateTime::fromMSecsSinceEpoch(qint64(number64(input) % 8000000000000));
    for (int& count : state.drawnCounts)
        count = int(quint32(number64(input)));
    const int removed = input.byte();
    std::uint32_t slot = 0;
    for (int i = 0; i < removed; ++i) {
        slot += 1 + input.byte();
        state.removedSlots.push_back(slot);
    }
    state.results = input.piece();
    return state;
}

bool sameState(const RecoveryState& a, const RecoveryState& b) {
    return a.poolId == b.poolId && a.changedAt == b.changedAt && a.drawnCounts == b.drawnCounts &&
           a.removedSlots == b.removedSlots && a.results == b.results;
}

QByteArray damaged(QByteArray bytes, fuzz::Input& input) {
    if (bytes.isEmpty())
        return bytes;
    const qsizetype at = qsizetype(number64(input) % quint64(bytes.size()));
    bytes[at] = char(bytes[at] ^ (1 << (input.byte() % 8)));
    return bytes;
}

void checkState(fuzz::Input& input) {
    const RecoveryState state = stateFrom(input);
    const QByteArray bytes = recovery_format::encodeState(state);
    QString reason;
    const auto decoded = recovery_format::decodeState(bytes, &reason);
    FUZZ_CHECK(decoded && sameState(*decoded, state));

    const qsizetype cut = qsizetype(number64(input) % quint64(bytes.size()));
    FUZZ_CHECK(!recovery_format::decodeState(bytes.left(cut), &reason));
    FUZZ_CHECK(!reason.isEmpty());
    recovery_format::decodeState(damaged(bytes, input), &reason);
}

void checkPool(fuzz::Input& input) {
    const quint64 poolId = number64(input);
    const QByteArray entries = input.piece();
    QByteArray slotBytes;
    std::uint32_t slotCount = 0;
    for (const QByteArray& entry : entries.split('\n')) {
        slotBytes += entry + "\r\n";
        ++slotCount;
    }
    const QByteArray bytes = recovery_format::encodePool(poolId, slotCount, slotBytes);
    QString reason;
    const auto decoded = recovery_format::decodePool(bytes, &reason);
    FUZZ_CHECK(decoded && decoded->poolId == poolId && decoded->slotCount == slotCount &&
               decoded->slotBytes == slotBytes);

    // Entries that themselves hold a closing line could make a shorter file look whole.
    const qsizetype cut = qsizetype(number64(input) % quint64(bytes.size()));
    if (!slotBytes.contains("SORTILO-RECOVERY-POOL"))
        FUZZ_CHECK(!recovery_format::decodePool(bytes.left(cut), &reason));
    const auto flipped = recovery_format::decodePool(damaged(bytes, input), &reason);
    if (flipped)
        FUZZ_CHECK(flipped->slotBytes.count('\n') == qsizetype(flipped->slotCount));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    if (mode % 3 == 0) {
        const QByteArray bytes = input.rest();
        QString reason;
        const auto state = recovery_format::decodeState(bytes, &reason);
        FUZZ_CHECK(state || !reason.isEmpty());
        const auto pool = recovery_format::decodePool(bytes, &reason);
        if (pool)
            FUZZ_CHECK(pool->slotBytes.count('\n') == qsizetype(pool->slotCount));
    } else if (mode % 3 == 1) {
        checkState(input);
    } else {
        checkPool(input);
    }
    return 0;
}
