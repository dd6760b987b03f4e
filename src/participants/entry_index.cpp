/*
 * Keeps an open-addressing hash set of spans in one shared text. Each entry is hashed with FNV-1a
 * and probed linearly from hash & mask. Entries are compared unit by unit only when their full
 * hashes match. An empty slot ends a probe and takes the new entry.
 */
#include "participants/entry_index.h"

namespace {

char16_t asJoined(QChar c) {
    return c == u'\t' ? u' ' : c.unicode();
}

// FNV-1a over the UTF-16 units, tabs as spaces.
quint64 hashOf(QStringView entry) {
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : entry) {
        hash ^= asJoined(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

EntryIndex::EntryIndex(const QString& text, qsizetype expected) : m_text(text) {
    // The capacity is a power of two, at least 16 and at least twice expected. Example: expected
    // 100 gives 256 and a mask of 255. Staying at most half full lets every probe reach an empty
    // slot.
    size_t capacity = 16;
    while (capacity < size_t(expected) * 2)
        capacity *= 2;
    m_slots.resize(capacity);
    m_mask = capacity - 1;
}

bool EntryIndex::equal(const Slot& slot, qsizetype offset, qsizetype length) const {
    if (slot.length != length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (asJoined(m_text[slot.offset + i]) != asJoined(m_text[offset + i]))
            return false;
    }
    return true;
}

int EntryIndex::firstRowOf(qsizetype offset, qsizetype length, int row) {
    const quint64 hash = hashOf(QStringView(m_text).mid(offset, length));
    // The loop has no bound of its own. It ends only at an equal entry or at an empty slot.
    for (size_t at = size_t(hash) & m_mask;; at = (at + 1) & m_mask) {
        Slot& slot = m_slots[at];
        if (slot.offset < 0) {
            slot = {hash, offset, length, row};
            return 0;
        }
        if (slot.hash == hash && equal(slot, offset, length))
            return slot.row;
    }
}
