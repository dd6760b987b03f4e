/*
 * Builds the text shown while entries roll: random pool entries, possibly repeated, joined by the
 * separator, with the count following the per-draw count. A 20-entry block is always drawn first,
 * and counts from 20 to 50 reuse it, so those texts contain repeated runs.
 */
#include "draw/rolling_text.h"

#include "draw/draw_random.h"
#include "draw/participant_pool.h"

namespace {
void appendFresh(QByteArray& text, const ParticipantPool& pool, DrawRandom& random, int count,
                 const QByteArray& separator, const EntryDisplay& display) {
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        // The draw runs from 1 to the pool size, and subtracting 1 turns it into a zero-based
        // index.
        const QByteArray entry = pool.entryAt(random.randomInRange(1, pool.count()) - 1);
        text += display ? display(entry) : entry;
    }
}
} // namespace

QByteArray buildRollingText(const ParticipantPool& pool, DrawRandom& random, int perDrawCount,
                            const QByteArray& separator, const EntryDisplay& display) {
    if (pool.isEmpty())
        return {};
    QByteArray block;
    block.reserve(20 * 24);
    // The block is drawn on every call, even when the count is 1 to 19 and the block goes unused.
    appendFresh(block, pool, random, 20, separator, display);

    const int n = perDrawCount;
    QByteArray text;
    if (n >= 1 && n <= 19) {
        appendFresh(text, pool, random, n, separator, display);
    } else if (n == 20) {
        text = block;
    } else if (n >= 21 && n <= 39) {
        // For a count of 27, the text is the block, a separator, and then 7 fresh entries.
        text = block + separator;
        appendFresh(text, pool, random, n - 20, separator, display);
    } else if (n == 40) {
        text = block + separator + block;
    } else if (n >= 41 && n <= 50) {
        text = block + separator + block + separator;
        appendFresh(text, pool, random, n - 40, separator, display);
    } else {
        appendFresh(text, pool, random, 1, separator, display);
    }
    return text;
}
