#pragma once

#include "draw/alive_index.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// The ordered entries that can still win (code-page byte strings). Entries live in one byte
// buffer, each addressed by its offset and length; removal only marks a slot dead in an
// AliveIndex, so index → entry and removal are O(log n) and nothing is ever copied or shifted.
// Indexes are 0-based over the remaining entries, in the order they were added.
class ParticipantPool {
  public:
    // The largest pool a draw accepts.
    static constexpr int kMaxEntries = 1000000;
    static QString tooManyEntriesMessage();

    void clear();
    int count() const { return int(m_index.aliveCount()); }
    bool isEmpty() const { return count() == 0; }
    // More than kMaxEntries: the draw refuses to start and the program ends.
    bool exceedsLimit() const { return count() > kMaxEntries; }

    // The entry at a 0-based index; the empty text outside 0..count()-1.
    QByteArray entryAt(int index) const;
    // Removes one entry; the entries behind it move up by one. False outside the range.
    bool removeAt(int index);
    void append(const QByteArray& entry);

    // Every remaining entry followed by CR LF, in order: the pool as the progress file holds it.
    QByteArray progressBytes() const;

    // Loading: the pool takes over a whole file buffer and its entries are ranges inside it, so a
    // million-line list is never copied line by line.
    void adoptBuffer(QByteArray bytes, std::size_t expectedEntries);
    void appendRange(qsizetype offset, int length);

    // Slots: every entry the pool has held since it was filled, in the order added; a removal
    // only marks its slot. Crash recovery records the slots once and then only which are gone.
    std::size_t slotCount() const { return m_offsets.size(); }
    bool isSlotAlive(std::size_t slot) const { return m_index.isAlive(slot); }
    // The entry a slot holds, removed or not; the empty text out of range.
    QByteArray slotEntry(std::size_t slot) const;
    // Every slot's entry followed by CR LF, removed ones included; with room for spareBytes
    // more, so a caller can append without copying the whole buffer again.
    QByteArray allSlotBytes(qsizetype spareBytes = 0) const;
    // The removed slots in increasing order.
    std::vector<std::uint32_t> removedSlots() const;
    // Removes the entry of a slot; false when out of range or already removed.
    bool removeSlot(std::size_t slot) { return m_index.kill(slot); }

  private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_offsets;
    std::vector<int> m_lengths;
    AliveIndex m_index;
};
